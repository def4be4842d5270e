#pragma once

#include <string>
#include <vector>

#include "foundation/data/content/LevelData.h"

namespace sizzlyn {

/// What the player brings to the level being played, be it in a main or an event restaurant.
namespace Equipment {

int MachineLevel(int machineId);
int MachineCount(int machineId);
float WorkTime(int machineId);
bool IsMachineUnlocked(int machineId);
/// How many of a group of machines or plates are in use: none while it is locked.
int CountInUse(int machineId);

int IngredientLevel(int ingredientId);
bool IsIngredientUnlocked(int ingredientId);

bool HasBooster(int itemId);

}  // namespace Equipment

/// A picture's name for each upgrade level, level 1 first.
using LevelPictures = std::vector<std::string>;

/// What the level being played forbids.
ConditionKind LevelCondition();
/// Whether a waiting customer has ordered the dish.
bool IsWanted(int foodId);

}  // namespace sizzlyn
