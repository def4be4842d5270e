#pragma once

#include <string>
#include <vector>

#include "foundation/data/content/UpgradeData.h"

namespace sizzlyn {

/// One machine of a restaurant: how many units it has and how long they cook, at each upgrade level.
struct MachineData : UpgradeData {
    static constexpr int FULLY_UPGRADED_PRICE = 10'000'000;

    std::string machineName;
    std::vector<int> machineCounts{1, 2, 3};
    std::vector<float> workTimes;

    MachineData() { level = unlock = 1; }

    int MachineCount(int upgradeLevel) const { return AtLevel(machineCounts, upgradeLevel); }
    int NextLevelMachineCount(int upgradeLevel) const { return MachineCount(upgradeLevel + 1); }
    float WorkTime(int upgradeLevel) const { return AtLevel(workTimes, upgradeLevel); }
    float NextLevelWorkTime(int upgradeLevel) const { return WorkTime(upgradeLevel + 1); }
    int UpgradePrice(int upgradeLevel) const { return PriceOr(upgradeLevel, FULLY_UPGRADED_PRICE); }

    void ListFields(Fields& field);
    void Validate(TableCheck& check) const;
};

}  // namespace sizzlyn
