#pragma once

#include <span>

#include "foundation/data/content/LevelData.h"
#include "foundation/data/content/RestaurantData.h"
#include "tools/levels/Course.h"

namespace sizzlyn {

/// What an ingredient adds to a dish's price at an upgrade level.
int GoldOf(const IngredientPlan& ingredient, int upgradeLevel);

/// The restaurant's record. Its prices follow from `levels`: whoever wins every key, however narrowly, has the gold for
/// each recommended upgrade by the time it is due.
RestaurantData RestaurantTable(const Course& course, std::span<const LevelData> levels);

}  // namespace sizzlyn
