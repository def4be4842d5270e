/*
 * Builds the record of one restaurant from its course and levels. Prices walks the recommended
 * path and charges what the levels are sure to have paid by each due level, as EarnedBefore counts
 * it. FillUpgradeData then picks out the steps of one ingredient or machine. Prices and
 * course.upgrades run in parallel, so index i must mean the same step in both, and the path must
 * already be sorted by due level.
 */
#include "tools/levels/RestaurantTable.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/storage/Assets.h"

namespace sizzlyn {
namespace {

constexpr int PRICE_STEP = 5;
constexpr int GOLD_PER_HEART = 10, GOLD_PER_DISH = 5;
constexpr int EXPERIENCE_PER_WEIGHT = 20;
/// An upgrade adds about a third to an ingredient's first value.
constexpr int VALUE_STEP_DIVISOR = 3;

/// The gold for a win with nothing to spare and no combo.
int LeastReward(const LevelData& level, int state) {
    const ObjectiveKind kind = level.objectiveType[state];
    // Converts the objective to gold: 300 gold count as 300, 12 hearts as 120 and 20 dishes as
    // 100.
    const int rate = kind == ObjectiveKind::Gold ? 1 : kind == ObjectiveKind::Hearts ? GOLD_PER_HEART : GOLD_PER_DISH;
    return rate * level.objective[state];
}

/// What a player is sure to have earned on reaching a level. The replays for keys can wait until their group ends.
int EarnedBefore(const Course& course, std::span<const LevelData> levels, int due) {
    int gold = 0;
    for (const LevelData& level : levels) {
        // With due at 12, a level 9 whose group ends at 10 counts one win per key, a level 11
        // whose group ends at 15 counts a single win, and level 12 itself counts none.
        const int wins = course.GroupEnd(level.id) < due ? level.key : level.id < due ? 1 : 0;
        for (int state = 0; state < wins; ++state) gold += LeastReward(level, state);
    }
    return gold;
}

/// In the order of the path. Each price is as high as it can be if all later ones are to be as high for their weight,
/// so prices rise with the takings and never fall.
std::vector<int> Prices(const Course& course, std::span<const LevelData> levels) {
    const std::vector<Upgrade>& path = course.upgrades;
    std::vector<int> prices;
    int spent = 0;
    for (auto next = path.begin(); next != path.end(); ++next) {
        float goldPerWeight = std::numeric_limits<float>::max();
        float weight = 0;
        // Tries each stretch of the path from this step on and keeps the tightest budget. With two
        // steps of weight 1 and takings of 300 and then 400, the first costs min(300 / 1, 400 / 2)
        // = 200, which leaves 200 for the second.
        for (auto later = next; later != path.end(); ++later) {
            weight += later->Weight();
            goldPerWeight = std::min(goldPerWeight, float(EarnedBefore(course, levels, later->due) - spent) / weight);
        }
        // Rounding down keeps the price within the budget: 37.9 becomes 37, then 35. A budget
        // below one step still gives a price of 5, so no upgrade is free.
        const int price = static_cast<int>(goldPerWeight * next->Weight()) / PRICE_STEP * PRICE_STEP;
        spent += prices.emplace_back(std::max(price, PRICE_STEP));
    }
    return prices;
}

void FillUpgradeData(UpgradeData& data, int id, int unlock, const Course& course, std::span<const int> prices) {
    data.id = id;
    data.level = 1;
    data.unlock = unlock;
    // Level 1 costs nothing and holds index 0, so the step to level n lands at index n - 1.
    data.upgradePrices = data.rewardExps = {0};
    for (std::size_t i = 0; i < prices.size(); ++i) {
        // The match is by id alone, so a station and an ingredient must not share one.
        if (course.upgrades[i].id != id) continue;
        data.upgradePrices.push_back(prices[i]);
        data.rewardExps.push_back(static_cast<int>(course.upgrades[i].Weight() * EXPERIENCE_PER_WEIGHT));
    }
}

std::string PathText(const Course& course) {
    std::vector<std::string> steps;
    steps.reserve(course.upgrades.size());
    for (const Upgrade& upgrade : course.upgrades) steps.push_back(fmt::format("{}_{}", upgrade.id, upgrade.level));
    return fmt::format("{}", fmt::join(steps, "-"));
}

}  // namespace

int GoldOf(const IngredientPlan& ingredient, int upgradeLevel) {
    // A value of 10 gives 10, 13 and 16. A value of 2 would gain nothing from the division, so it
    // rises by 1.
    return ingredient.value + (upgradeLevel - 1) * std::max(ingredient.value / VALUE_STEP_DIVISOR, 1);
}

RestaurantData RestaurantTable(const Course& course, std::span<const LevelData> levels) {
    const KitchenPlan& plan = course.plan;
    const std::vector<int> prices = Prices(course, levels);
    // Without a text file the object is empty, and each name falls back on its own key. Malformed
    // JSON throws.
    const auto texts = nlohmann::json::parse(Assets::Read(fmt::format("text/en/{}.json", plan.key)).value_or("{}"));
    const auto name = [&texts](const std::string& key) { return texts.value(key, key); };

    RestaurantData table{.id = plan.chapter,
                         .restaurantName = name(plan.NameKey()),
                         .sceneName = std::string(plan.scene),
                         .keyRequired = plan.keysToOpen,
                         .shopUpgradeProgress = PathText(course)};
    for (int level = 1; level <= plan.levels; level += Course::GROUP_SIZE)
        table.levelProgressLock.push_back(course.GroupEnd(level));

    for (const IngredientPlan& ingredient : plan.ingredients) {
        IngredientData& data = table.ingredients.emplace_back();
        FillUpgradeData(data, ingredient.id, ingredient.unlock, course, prices);
        data.ingredientName = name(plan.NameKey(ingredient.id));
        data.golds = {GoldOf(ingredient, 1), GoldOf(ingredient, 2), GoldOf(ingredient, 3)};
    }
    for (const StationPlan& station : plan.stations) {
        // AllUpgrades skips the same stations, so no machine is listed without steps in the path.
        if (!station.IsUpgradable()) continue;
        MachineData& data = table.machines.emplace_back();
        FillUpgradeData(data, station.id, plan.UnlockLevel(station), course, prices);
        data.machineName = name(plan.NameKey(station.id));
        data.machineCounts = {station.Count(1), station.Count(2), station.Count(3)};
        data.workTimes.assign(station.workTimes.begin(), station.workTimes.end());
    }
    return table;
}

}  // namespace sizzlyn
