#pragma once

#include <vector>

#include "foundation/data/content/LevelData.h"
#include "foundation/data/content/RestaurantData.h"

/// Small valid tables with round numbers, for tests to change as they need.
namespace sizzlyn {

/// 1, 2 and 3 units that cook in 10, 8 and 6 seconds; upgrades cost 100 and 200.
MachineData SampleMachine(int id);
/// Worth 3, 4 and 5 gold; upgrades cost 50 and 150.
IngredientData SampleIngredient(int id);
/// One group of five levels, open from the start.
RestaurantData SampleRestaurant(int chapter, std::vector<MachineData> machines = {},
                                std::vector<IngredientData> ingredients = {});
/// 10, 20 and 30 gold in 60 seconds with no condition; three customers of one plain dish each, patient for 30 seconds.
LevelData SampleLevel(int chapter, int id);

}  // namespace sizzlyn
