/*
 * Lists the upgrades of a kitchen and gives each the level at which it is due. The path is sorted
 * twice: first by when a step is wanted, which decides the order of purchase, and then by the due
 * level worked out from the weight bought so far. Weight serves both this spread and the prices
 * that are later set along the path.
 */
#include "tools/levels/UpgradePath.h"

#include <algorithm>
#include <cmath>

namespace sizzlyn {
namespace {

/// By upgrade level, from 2.
struct Schedule {
    std::array<float, 2> weight;
    /// How far along the way from its unlock to the last level it is wanted.
    std::array<float, 2> wantedAt;
};

constexpr Schedule MACHINES{.weight = {1, 1.6f}, .wantedAt = {0, 0.45f}};
constexpr Schedule INGREDIENTS{.weight = {0.7f, 1.1f}, .wantedAt = {0.25f, 0.8f}};
constexpr int FIRST_UPGRADE_LEVEL = 2;

const Schedule& ScheduleOf(const Upgrade& upgrade) {
    return upgrade.isMachine ? MACHINES : INGREDIENTS;
}

int UnlockOf(const KitchenPlan& plan, const Upgrade& upgrade) {
    return upgrade.isMachine ? plan.UnlockLevel(plan.Station(upgrade.id)) : plan.Ingredient(upgrade.id).unlock;
}

std::vector<Upgrade> AllUpgrades(const KitchenPlan& plan) {
    std::vector<Upgrade> upgrades;
    for (const int level : {2, 3}) {
        for (const StationPlan& station : plan.stations)
            if (station.IsUpgradable()) upgrades.push_back({.id = station.id, .isMachine = true, .level = level});
        for (const IngredientPlan& ingredient : plan.ingredients)
            upgrades.push_back({.id = ingredient.id, .level = level});
    }
    return upgrades;
}

}  // namespace

float Upgrade::Weight() const {
    // Levels other than 2 and 3 have no schedule, and at() throws for them.
    return ScheduleOf(*this).weight.at(level - FIRST_UPGRADE_LEVEL);
}

std::vector<Upgrade> UpgradePath(const KitchenPlan& plan, const Brief& brief) {
    const auto isFirst = [&](const Upgrade& upgrade) {
        return upgrade.level == FIRST_UPGRADE_LEVEL && std::ranges::count(brief.firstUpgrades, upgrade.id) > 0;
    };
    const auto wantedAt = [&](const Upgrade& upgrade) {
        const float way = ScheduleOf(upgrade).wantedAt.at(upgrade.level - FIRST_UPGRADE_LEVEL);
        // A machine unlocked at 5 in a kitchen of 45 levels wants its level 3 at 5 + 0.45 * 40 =
        // 23. The brief's first upgrades go to the front.
        return isFirst(upgrade) ? 0 : std::lerp(float(UnlockOf(plan, upgrade)), float(plan.levels), way);
    };

    std::vector<Upgrade> path = AllUpgrades(plan);
    // Stable, so ties keep level 2 before 3 and stations before ingredients.
    std::ranges::stable_sort(path, {}, wantedAt);

    float total = 0;
    for (const Upgrade& upgrade : path) total += upgrade.Weight();
    float bought = 0;
    for (Upgrade& upgrade : path) {
        bought += upgrade.Weight();
        const float evenly = std::lerp(float(brief.firstUpgradesDue), float(plan.levels), bought / total);
        // Level 2 is due at least one level after the unlock, and level 3 at least two.
        const int afterUnlock = std::max(static_cast<int>(evenly), UnlockOf(plan, upgrade) + upgrade.level - 1);
        upgrade.due = isFirst(upgrade) ? brief.firstUpgradesDue : afterUnlock;
    }
    // Waiting for an unlock can push a step past its successors, so the order is restored.
    std::ranges::stable_sort(path, {}, &Upgrade::due);
    return path;
}

}  // namespace sizzlyn
