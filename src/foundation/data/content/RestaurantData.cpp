/*
 * Answers what a restaurant's machines and ingredients are worth at the upgrade levels held in the
 * save, and which upgrade to recommend next. The value getters share one path: find the row by id,
 * read its level from the save, and pass that level to one of the row's own lookups. The
 * recommendations walk the steps of `shopUpgradeProgress` instead. The save is only read, so the
 * caller must pass one that is up to date.
 */
#include "foundation/data/content/RestaurantData.h"

#include <algorithm>

#include "engine/json/Fields.h"
#include "foundation/data/content/FindById.h"
#include "foundation/data/content/TableCheck.h"
#include "foundation/data/content/TableText.h"
#include "foundation/data/save/GameData.h"
#include "platform/base/Log.h"

namespace sizzlyn {
namespace {

/// Far more than a restaurant will ever have; every level costs a state in the save and a button in the menu.
constexpr int MAX_LEVEL_COUNT = 1000;

// `Owner` is deduced separately because `RewardExp` is inherited: `&MachineData::RewardExp` is a
// pointer to a member of the base, and a parameter spelled with `MachineData` would not match it
// during deduction. An unknown machine arrives as null and gives zero.
template <class Value, class Owner>
Value AtSavedLevel(const MachineData* machine, const GameData& save, Value (Owner::*lookup)(int) const) {
    return machine ? (machine->*lookup)(save.GetMachineState(machine->id)) : Value{};
}

// No deduction takes place here, so a pointer to an inherited lookup converts by itself. The type
// of the first argument selects between the two overloads.
int AtSavedLevel(const IngredientData* ingredient, const GameData& save, int (IngredientData::*lookup)(int) const) {
    return ingredient ? (ingredient->*lookup)(save.GetIngredientState(ingredient->id)) : 0;
}

// The order of the steps is their priority, and an id may return with a higher target. Take
// "7_2-9_1-7_3" with 7 at level 2 and 9 at level 0: the first step is met, so the answer is 9.
// Once 9 reaches level 1, the third step asks for 7 again.
template <class Filter>
int FirstUpgradeDue(const RestaurantData& restaurant, const GameData& save, Filter isWanted) {
    for (const auto entry : TableText::Split(restaurant.shopUpgradeProgress, '-')) {
        const auto step = TableText::ParsePair(entry);
        // A step that cannot be read is passed over, so the ones behind it still count.
        if (!step || !isWanted(step->first)) continue;
        const auto [id, target] = *step;
        const int level = restaurant.IsMachineId(id) ? save.GetMachineState(id) : save.GetIngredientState(id);
        if (level < target) return id;
    }
    // Reached when the text has no wanted step or when each wanted one has met its target.
    return RestaurantData::NO_RECOMMENDATION;
}

}  // namespace

// The pointer leads into `machines` and is good only while that vector stays unchanged.
const MachineData* RestaurantData::GetMachine(int machineId) const {
    return FindById(machines, machineId);
}

std::string RestaurantData::GetMachineName(int machineId) const {
    const MachineData* machine = GetMachine(machineId);
    return machine ? machine->machineName : "";
}

float RestaurantData::GetWorkTime(int machineId, const GameData& save) const {
    Log::Info("machineId {}", machineId);
    return AtSavedLevel(GetMachine(machineId), save, &MachineData::WorkTime);
}

float RestaurantData::GetNextLevelWorkTime(int machineId, const GameData& save) const {
    return AtSavedLevel(GetMachine(machineId), save, &MachineData::NextLevelWorkTime);
}

int RestaurantData::GetMachineCount(int machineId, const GameData& save) const {
    return AtSavedLevel(GetMachine(machineId), save, &MachineData::MachineCount);
}

int RestaurantData::GetNextLevelMachineCount(int machineId, const GameData& save) const {
    return AtSavedLevel(GetMachine(machineId), save, &MachineData::NextLevelMachineCount);
}

int RestaurantData::GetMachineUpgradeCost(int machineId, const GameData& save) const {
    // An unknown id costs 0 here, not `FULLY_UPGRADED_PRICE`, so a price of 0 does not show that
    // the machine exists.
    return AtSavedLevel(GetMachine(machineId), save, &MachineData::UpgradePrice);
}

int RestaurantData::GetMachineUpgradeExp(int machineId, const GameData& save) const {
    return AtSavedLevel(GetMachine(machineId), save, &MachineData::RewardExp);
}

const IngredientData* RestaurantData::GetIngredient(int ingredientId) const {
    return FindById(ingredients, ingredientId);
}

std::string RestaurantData::GetIngredientName(int ingredientId) const {
    const IngredientData* ingredient = GetIngredient(ingredientId);
    return ingredient ? ingredient->ingredientName : "";
}

int RestaurantData::GetCurrentIngredientValue(int ingredientId, const GameData& save) const {
    return AtSavedLevel(GetIngredient(ingredientId), save, &IngredientData::Gold);
}

int RestaurantData::GetUpgradeIngredientValue(int ingredientId, const GameData& save) const {
    return AtSavedLevel(GetIngredient(ingredientId), save, &IngredientData::GetUpgradedGoldValue);
}

int RestaurantData::GetIngredientUpgradeCost(int ingredientId, const GameData& save) const {
    return AtSavedLevel(GetIngredient(ingredientId), save, &IngredientData::UpgradePrice);
}

int RestaurantData::GetIngredientUpgradeExp(int ingredientId, const GameData& save) const {
    return AtSavedLevel(GetIngredient(ingredientId), save, &IngredientData::RewardExp);
}

int RestaurantData::GetRecommendUpgradeId(const GameData& save) const {
    // Accepts each step, so machines and ingredients compete in the order of the table.
    return FirstUpgradeDue(*this, save, [](int) { return true; });
}

int RestaurantData::GetRecommendMachineUpgradeId(const GameData& save) const {
    return FirstUpgradeDue(*this, save, [this](int upgradeId) { return IsMachineId(upgradeId); });
}

int RestaurantData::GetRecommendIngredientUpgradeId(const GameData& save) const {
    // Whatever is not a machine id counts as an ingredient, just as when `FirstUpgradeDue` reads
    // the level.
    return FirstUpgradeDue(*this, save, [this](int upgradeId) { return !IsMachineId(upgradeId); });
}

void RestaurantData::ListFields(Fields& field) {
    field("id", id);
    field("restaurantName", restaurantName);
    field("sceneName", sceneName);
    field("keyRequired", keyRequired);
    field("shopUpgradeProgress", shopUpgradeProgress);
    field("levelProgressLock", levelProgressLock);
    field("ingredients", ingredients);
    field("machines", machines);
}

void RestaurantData::Validate(TableCheck& check) const {
    check.RequireList("levelProgressLock", levelProgressLock, 1,
                      [](int end) { return end >= 1 && end <= MAX_LEVEL_COUNT; });
    // The check above sees one entry at a time, so the order needs its own. Equal neighbours pass:
    // 10, 20, 20 is accepted, 20, 10 is not.
    check.Require("levelProgressLock", std::ranges::is_sorted(levelProgressLock));
    // The rows report to the same `check`, so a problem in a single ingredient or machine makes
    // `ContentTable::Parse` refuse the whole restaurant text.
    for (const IngredientData& ingredient : ingredients) ingredient.Validate(check);
    for (const MachineData& machine : machines) machine.Validate(check);
}

}  // namespace sizzlyn
