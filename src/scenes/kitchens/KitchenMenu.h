#pragma once

#include "scenes/kitchens/KitchenPlan.h"
#include "scenes/level/Menu.h"

namespace sizzlyn {

/// A restaurant's dishes, each drawn as its ingredients' layers. The plan must outlive the menu.
Menu MenuOf(const KitchenPlan& plan);

}  // namespace sizzlyn
