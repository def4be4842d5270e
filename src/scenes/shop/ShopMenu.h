#pragma once

#include "scenes/shop/ShopLevel.h"

namespace sizzlyn {

struct MenuScene;

/// Gives the main menu the shop window, the ruby exchange, the video ladder and the offers, each with its button.
void AddShop(MenuScene& menu);

}  // namespace sizzlyn
