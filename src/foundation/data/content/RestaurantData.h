#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/content/IngredientData.h"
#include "foundation/data/content/MachineData.h"

namespace sizzlyn {

struct GameData;

/// One restaurant's table. Lookups that depend on an upgrade level take the save to read it from. An id that the
/// restaurant does not have answers null, "" or 0.
struct RestaurantData {
    static constexpr int NO_RECOMMENDATION = -1;

    /// The chapter.
    int id = 0;
    std::string restaurantName = "Breakfast Cafe";
    std::string sceneName = "Restaurant1";
    int keyRequired = 15;
    /// The recommended upgrades in order, each an id and the level to reach: "1500_2-1505_2".
    std::string shopUpgradeProgress;
    /// The last level of each group, ascending.
    std::vector<int> levelProgressLock;
    std::vector<IngredientData> ingredients;
    std::vector<MachineData> machines;

    int LevelCount() const { return levelProgressLock.empty() ? 0 : levelProgressLock.back(); }

    const MachineData* GetMachine(int machineId) const;
    bool IsMachineId(int machineId) const { return GetMachine(machineId) != nullptr; }
    std::string GetMachineName(int machineId) const;
    float GetWorkTime(int machineId, const GameData& save) const;
    float GetNextLevelWorkTime(int machineId, const GameData& save) const;
    int GetMachineCount(int machineId, const GameData& save) const;
    int GetNextLevelMachineCount(int machineId, const GameData& save) const;
    int GetMachineUpgradeCost(int machineId, const GameData& save) const;
    int GetMachineUpgradeExp(int machineId, const GameData& save) const;

    const IngredientData* GetIngredient(int ingredientId) const;
    std::string GetIngredientName(int ingredientId) const;
    int GetCurrentIngredientValue(int ingredientId, const GameData& save) const;
    int GetUpgradeIngredientValue(int ingredientId, const GameData& save) const;
    int GetIngredientUpgradeCost(int ingredientId, const GameData& save) const;
    int GetIngredientUpgradeExp(int ingredientId, const GameData& save) const;

    /// The first recommended upgrade that is still to be made, or `NO_RECOMMENDATION`.
    int GetRecommendUpgradeId(const GameData& save) const;
    int GetRecommendMachineUpgradeId(const GameData& save) const;
    int GetRecommendIngredientUpgradeId(const GameData& save) const;

    void ListFields(Fields& field);
    void Validate(TableCheck& check) const;
};

}  // namespace sizzlyn
