#pragma once

#include <algorithm>
#include <vector>

namespace sizzlyn {

class Fields;
class TableCheck;

inline constexpr int MAX_UPGRADE_LEVEL = 3;

/// What machines and ingredients have in common: they unlock at a level and are upgraded for gold. The lookups take
/// the player's upgrade level, 1..3, and never read outside a list.
struct UpgradeData {
    int id = 0;
    /// The upgrade level in a new save.
    int level = 0;
    /// The restaurant's level from which it is available.
    int unlock = 0;
    /// Both are indexed by the level upgraded from, so entry 0 is not read.
    std::vector<int> upgradePrices;
    std::vector<int> rewardExps;

    bool IsUnlocked(int highestLevel) const { return highestLevel >= unlock; }
    int RewardExp(int upgradeLevel) const { return Entry(rewardExps, upgradeLevel); }

protected:
    int PriceOr(int upgradeLevel, int fullyUpgradedPrice) const {
        return upgradeLevel >= MAX_UPGRADE_LEVEL ? fullyUpgradedPrice : Entry(upgradePrices, upgradeLevel);
    }

    template <class T>
    static T AtLevel(const std::vector<T>& values, int upgradeLevel) {
        return Entry(values, std::clamp(upgradeLevel, 1, MAX_UPGRADE_LEVEL) - 1);
    }

    void ValidateUpgrades(TableCheck& check) const;

private:
    template <class T>
    static T Entry(const std::vector<T>& values, int index) {
        return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : T{};
    }
};

}  // namespace sizzlyn
