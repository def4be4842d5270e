#pragma once

#include "engine/scene/Object.h"
#include "platform/base/Log.h"

namespace sizzlyn {

class ShopController;

/// The video tile pays through the menu's reward popup, so a level's window goes without it.
enum class ShopSite { Menu, Level };

/// The shop window, closed, for a camera canvas.
ShopController& AddShopWindow(Object& parent, ShopSite site);

}  // namespace sizzlyn
