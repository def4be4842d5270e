/*
 * Answers the kitchen's questions about upgrades, unlocks and boosters by forwarding them to the
 * current progress and the level data. Nothing is cached here, so each call reflects the progress
 * at that moment. Unlock checks also pass the current level's id.
 */
#include "kitchen/Equipment.h"

#include "foundation/data/LevelDataController.h"
#include "foundation/data/RestaurantProgress.h"
#include "play/customers/CustomerFactory.h"

namespace sizzlyn {
namespace {

const LevelData& CurrentLevel() {
    // Stands in when no level is set, so callers get a valid reference and need no null test. The
    // controller's `instance` itself must exist.
    static const LevelData NONE;
    const LevelDataPtr& level = LevelDataController::instance->currentLevel;
    return level ? *level : NONE;
}

}  // namespace

int Equipment::MachineLevel(int machineId) {
    return CurrentProgress().GetMachineLevel(machineId);
}

int Equipment::MachineCount(int machineId) {
    return CurrentProgress().GetMachineCount(machineId);
}

float Equipment::WorkTime(int machineId) {
    return CurrentProgress().GetMachineWorkTime(machineId);
}

bool Equipment::IsMachineUnlocked(int machineId) {
    return CurrentProgress().IsMachineUnlocked(machineId, CurrentLevel().id);
}

int Equipment::CountInUse(int machineId) {
    // The lock wins over the stored count, whatever that is.
    return IsMachineUnlocked(machineId) ? MachineCount(machineId) : 0;
}

int Equipment::IngredientLevel(int ingredientId) {
    return CurrentProgress().GetIngredientLevel(ingredientId);
}

bool Equipment::IsIngredientUnlocked(int ingredientId) {
    return CurrentProgress().IsIngredientUnlocked(ingredientId, CurrentLevel().id);
}

bool Equipment::HasBooster(int itemId) {
    return LevelDataController::instance->CheckItemActive(itemId);
}

ConditionKind LevelCondition() {
    return CurrentLevel().ConditionType();
}

bool IsWanted(int foodId) {
    // Without a customer factory no dish is wanted.
    return CustomerFactory::instance && CustomerFactory::instance->CheckFood(foodId);
}

}  // namespace sizzlyn
