#pragma once

#include "engine/scene/Find.h"
#include "shop/MenuServices.h"

namespace sizzlyn {

/// Tells the main menu, if there is one, which `MenuTab` the player is looking at.
inline void SetMenuTab(int tab) {
    if (auto* menu = Find<IMenuTabs>()) menu->setIndexTab(tab);
}

}  // namespace sizzlyn
