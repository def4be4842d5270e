/*
 * Checks the rules of a level without a scene: LevelRun judges goals, limits and conditions from
 * plain counters, OrderFactory turns wave text into orders, and WaveText picks the wave. Counters
 * are set directly, and each limit is tried on both sides of its edge. Random mixes are repeated
 * over several seeds, because only the order may depend on chance.
 */
#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "foundation/data/content/ItemType.h"
#include "platform/base/Random.h"
#include "play/customers/OrderFactory.h"
#include "play/level/LevelRun.h"
#include "tests/support/ErrorLog.h"

namespace sizzlyn {
namespace {

using enum ObjectiveKind;
using enum LimitKind;
using enum ConditionKind;

TEST(LevelRun, EachObjectiveCountsAndPaysItsOwnWay) {
    LevelRun run{.totalGold = 99, .comboGold = 30, .totalHeart = 4, .servedFoods = std::vector(12, 7)};
    // Gold pays the 99 earned and no more. Four hearts at 10 and twelve dishes at 5 each have the
    // 30 of combo gold added, giving 70 and 90.
    for (const auto& [kind, gained, reward] : {std::tuple{Gold, 99, 99}, {Hearts, 4, 70}, {Dishes, 12, 90}}) {
        run.goals = {kind, gained};
        EXPECT_TRUE(run.IsWon());
        EXPECT_EQ(run.GoldReward(), reward);
        // One more than was gained, so the same run now falls short.
        ++run.goals.objective;
        EXPECT_FALSE(run.IsWon());
        EXPECT_EQ(run.ProgressText(),
                  "<color=#FF0000>" + std::to_string(gained) + "</color>/" + std::to_string(gained + 1));
    }
}

TEST(LevelRun, LimitsRunOutExactlyAndBonusesExtendThem) {
    LevelRun run{.goals = {.limitType = Seconds, .limit = 60}, .playTime = 59.99f};
    EXPECT_TRUE(run.CheckGameLimit());
    run.playTime = 60;
    // The limit itself is already too late: 59.99 passes and 60 does not.
    EXPECT_FALSE(run.CheckGameLimit());
    run.bonusTime = 20;
    // 60 and 20 of bonus, less the 60 played, leave 20; the customers below come to 5 + 3 - 5 = 3
    // in the same way.
    EXPECT_EQ(run.Remaining(), 20);

    run = {.goals = {.limitType = Customers, .limit = 5}, .totalServerCustomer = 5};
    EXPECT_FALSE(run.CheckGameLimit());
    run.bonusCustomer = 3;
    EXPECT_EQ(run.Remaining(), 3);
}

TEST(LevelRun, ABrokenConditionLosesUntilItIsForgiven) {
    for (const auto& [condition, cure] : {std::pair{NothingBurned, ItemType::Anti_OverCook},
                                          {NothingThrownAway, ItemType::AutoServe},
                                          {NobodyUnserved, ItemType::Second_Chance}}) {
        // All three records are broken, but only the one that the goals name can lose the level.
        LevelRun run{
            .goals = {.conditionType = condition}, .throwFoods = {1}, .burnedFoods = {1}, .totalUnservedCustomer = 1};
        EXPECT_FALSE(run.IsWon());
        EXPECT_EQ(run.ContinueItem(), ItemType::Second_Chance);
        EXPECT_EQ(run.LoseType(), cure);
        run.Forgive();
        EXPECT_TRUE(run.IsWon());
        // Forgiving wipes just the record behind the condition, so the burned food stays on the
        // list in the other two cases.
        EXPECT_EQ(run.burnedFoods.empty(), condition == NothingBurned);
    }
}

// Counts each dish over all orders and ignores how they are grouped.
std::map<int, int> Tally(const OrderFactory& factory) {
    std::map<int, int> copies;
    for (const auto& order : factory.orders)
        for (const int dish : order) ++copies[dish];
    return copies;
}

TEST(OrderFactory, AWaveHoldsExactlyThePlannedMix) {
    // Type 1 can be any of the dishes 1, 2 and 3, and type 2 is dish 20 alone.
    const OrderFactory::DishesByType dishes{{{1, 2, 3}, {20}}};
    // Each digit is a dish type and each underscore starts a new order. In the second case five
    // dishes are of type 1: none may be dish 1, 80 percent or 4 are dish 2, and the one left over
    // is dish 3. In the last case two orders are dropped from the end.
    const std::pair<WaveText, std::map<int, int>> cases[]{
        {{"1_11_11", ""}, {{1, 1}, {2, 1}, {3, 3}}},
        {{"11_11_12", "1_0-2_80-junk"}, {{2, 4}, {3, 1}, {20, 1}}},
        {{"2_2_1_1", "", 2}, {{20, 2}}},
    };
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        Random random(seed);
        for (const auto& [wave, copies] : cases) EXPECT_EQ(Tally({wave, dishes, random}), copies) << wave.customers;
        // Shares that add up to 180 percent must not lose or add orders.
        EXPECT_EQ(OrderFactory({"111_1", "1_90-2_90"}, dishes, random).orders.size(), 2u);
    }
}

TEST(OrderFactory, WhatCannotBeFilledIsReportedAndSkipped) {
    ErrorLog errors;
    Random random(1);
    const OrderFactory factory({"13_3_x__1111", ""}, {{{7}}}, random);
    // Type 3 has no dishes, so "13" shrinks to one dish, and "3", "x" and the empty order vanish.
    // "1111" is cut to three dishes.
    EXPECT_EQ(factory.orders, (std::vector<std::vector<int>>{{7}, {7, 7, 7}}));
    errors.Expect("cannot be filled");
}

TEST(WaveText, VeteransAndWalkThroughsGetOtherWavesOnlyWhereThereAreSix) {
    LevelData level{.chapter = 1, .id = 13, .waves = {"a", "b", "c"}, .foodSpawnPercents = {"", "p", ""}};
    // With three waves there is no second set, so neither the count of 20 nor the flag changes
    // anything.
    EXPECT_EQ(WaveText::Of(level, 1, 20, true).customers, "b");
    EXPECT_EQ(WaveText::Of(level, 1, 20, true).dropped, 0);

    level.waves = {"a", "b", "c", "d", "e", "f"};
    EXPECT_EQ(WaveText::Of(level, 1, 4, false).customers, "b");
    // From 5 on, the second half is used: index 1 moves on by three to "e".
    EXPECT_EQ(WaveText::Of(level, 1, 5, false).customers, "e");
    EXPECT_EQ(WaveText::Of(level, 1, 5, true).dropped, 2);
    // In this chapter the change comes later, between 11 and 12, and drops one order instead of
    // two.
    level.chapter = 2;
    EXPECT_EQ(WaveText::Of(level, 1, 11, true).customers, "b");
    EXPECT_EQ(WaveText::Of(level, 1, 12, true).dropped, 1);
}

}  // namespace
}  // namespace sizzlyn
