/*
 * Checks the questions asked about a restaurant in progress: which level comes next, what is
 * unlocked, and what upgrades cost and yield. The parameterized tests run against one small
 * kitchen, once as a main restaurant and once as an event, through the progress object that
 * CurrentProgress returns. The remaining tests cover what is checked for main restaurants alone,
 * such as keys between restaurants, rewards and boosters. Level states drive nearly everything
 * here: they choose the objective, grant keys and open content.
 */
#include <gmock/gmock.h>

#include "engine/Host.h"
#include "tests/support/FoundationTest.h"

namespace sizzlyn {
namespace {

using testing::ElementsAre;

constexpr int OVEN = 10, LATE_OVEN = 11, BREAD = 20, JAM = 21;

/// What holds for a main restaurant and an event restaurant alike; the parameter is the chapter.
class ProgressTest : public FoundationTest, public testing::WithParamInterface<int> {
protected:
    ProgressTest() {
        MachineData lateOven = SampleMachine(LATE_OVEN);
        // One more than the five levels of this kitchen, so the late oven can open only after the
        // last of them.
        lateOven.unlock = 6;
        IngredientData jam = SampleIngredient(JAM);
        jam.unlock = 3;
        jam.level = 2;
        RestaurantData kitchen =
            SampleRestaurant(chapter, {SampleMachine(OVEN), lateOven}, {SampleIngredient(BREAD), jam});
        // A list of id and target level, in the order of recommendation. Jam starts at level 2, so
        // its entry is already met and the oven is recommended first.
        kitchen.shopUpgradeProgress = "21_2-10_2-20_2-10_3";
        UseRestaurant(kitchen);
        for (int id = 1; id <= 5; ++id) {
            LevelData level = SampleLevel(chapter, id);
            // The key is granted when the level's state reaches this number, so level 2 has to be
            // completed twice and the others once.
            level.key = id == 2 ? 2 : 1;
            UseLevel(level);
        }
        EnterLevel(SampleLevel(chapter, 1));
    }

    void SetStates(const std::array<int, 5>& states) {
        for (int id = 1; id <= 5; ++id) CurrentProgress().gameData.SetLevelState(chapter, id, states[id - 1]);
    }

    // Initialized before the constructor body runs, which already builds the kitchen with it.
    const int chapter = GetParam();
};

// 2 is a main restaurant and 51 an event.
INSTANTIATE_TEST_SUITE_P(MainAndEvent, ProgressTest, testing::Values(2, 51));

TEST_P(ProgressTest, LevelsArePlayedInPasses) {
    struct Case {
        std::array<int, 5> states;
        int next, highest, focus, keys;
    };
    // The next level is the first one with the lowest state, where states above 3 count as 3: {9,
    // 3, 3, 3, 3} starts again at 1. The focus is the first level whose key is missing, or the
    // next level once all keys are granted, as with {2, 2, 1, 1, 1}, which gives 3 for both.
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, 1, 1, 1, 0}, {{1, 1, 0, 0, 0}, 3, 2, 2, 1}, {{1, 1, 1, 1, 1}, 1, 5, 2, 4},
        {{2, 1, 1, 1, 1}, 2, 5, 2, 4}, {{2, 2, 1, 1, 1}, 3, 5, 3, 5}, {{9, 3, 3, 3, 3}, 1, 5, 1, 5},
    };
    RestaurantProgress& progress = CurrentProgress();
    for (const Case& expected : cases) {
        SCOPED_TRACE(testing::PrintToString(expected.states));
        SetStates(expected.states);
        EXPECT_EQ(progress.GetNextLevel(chapter), expected.next);
        EXPECT_EQ(progress.GetHighestLevel(chapter), expected.highest);
        EXPECT_EQ(progress.GetFocusKeyLevel(chapter), expected.focus);
        EXPECT_EQ(progress.GetTotalKeyGranted(), expected.keys);
    }
}

TEST_P(ProgressTest, ThingsUnlockWithTheLevelReachedOrPlayed) {
    RestaurantProgress& progress = CurrentProgress();
    SetStates({1, 1, 0, 0, 0});
    // Jam opens at level 3. Two wins are not enough by themselves, but playing level 3 is; after
    // four wins it is open even when level 1 is replayed.
    EXPECT_FALSE(progress.IsIngredientUnlocked(JAM, -1));
    EXPECT_TRUE(progress.IsIngredientUnlocked(JAM, 3));
    SetStates({1, 1, 1, 1, 0});
    EXPECT_TRUE(progress.IsIngredientUnlocked(JAM, 1));
    EXPECT_FALSE(progress.IsMachineUnlocked(LATE_OVEN, 5));
    SetStates({1, 1, 1, 1, 1});
    // Number 6 does not exist in this kitchen, so winning all five levels has to count as reaching
    // it.
    EXPECT_TRUE(progress.IsMachineUnlocked(LATE_OVEN, 1));
}

TEST_P(ProgressTest, UpgradesSelectTheirColumnAndStopAtTheThird) {
    RestaurantProgress& progress = CurrentProgress();
    const auto oven = [&] {
        return std::tuple(progress.GetMachineCount(OVEN), progress.GetMachineWorkTime(OVEN),
                          progress.GetMachineNextLevelWorkTime(OVEN), progress.GetMachineUpgradeCost(OVEN));
    };
    EXPECT_EQ(oven(), std::tuple(1, 10.f, 8.f, 100));
    EXPECT_EQ(progress.GetRecommendUpgradeId(), OVEN);
    EXPECT_EQ(progress.GetRecommendIngredientUpgradeId(), BREAD);

    // Level 7 is treated as 3. There the next work time repeats the present one, and the cost
    // becomes a very large fixed number instead of a table entry.
    progress.SetMachineLevel(OVEN, 7);
    progress.SetIngredientLevel(BREAD, 3);
    EXPECT_EQ(oven(), std::tuple(3, 6.f, 6.f, 10'000'000));
    EXPECT_EQ(progress.GetIngredientUpgradeValue(BREAD), 5);
    EXPECT_EQ(progress.GetIngredientUpgradeCost(BREAD), 1'000'000);
    // Oven and bread now meet their targets too, so the list is used up and -1 is returned.
    EXPECT_EQ(progress.GetRecommendUpgradeId(), -1);

    progress.gameData.gold = 100;
    // The finished oven is left out. The late oven is offered for its 100 gold although its unlock
    // level has not been reached.
    EXPECT_THAT(progress.GetAllUpgradeableMachines(), ElementsAre(LATE_OVEN));
    EXPECT_THAT(progress.GetAllUpgradeableIngredients(), ElementsAre());
}

TEST_P(ProgressTest, TheTierCountsOnlyInMainRestaurants) {
    const bool counts = !IsEventChapter(chapter);
    // Set for the event run as well, so that run shows event progress ignoring the tier even while
    // the main controller is in a restaurant where it counts.
    Data().currentChapter = 2;
    SetTier(PlayerTier::Struggling);
    // Bread at level 1 is worth 3 and jam at level 2 is worth 4, together 7. Struggling raises
    // that to 10 and shortens the work time from 10 to 7; DoingWell only lengthens the time.
    // Passing true returns the time without the tier.
    EXPECT_EQ(CurrentProgress().GetFoodValue(std::array{BREAD, JAM}), counts ? 10 : 7);
    EXPECT_FLOAT_EQ(CurrentProgress().GetMachineWorkTime(OVEN), counts ? 7 : 10);
    EXPECT_FLOAT_EQ(CurrentProgress().GetMachineWorkTime(OVEN, true), 10);
    SetTier(PlayerTier::DoingWell);
    EXPECT_EQ(CurrentProgress().GetFoodValue(std::array{BREAD, JAM}), 7);
    EXPECT_FLOAT_EQ(CurrentProgress().GetMachineWorkTime(OVEN), counts ? 11.5f : 10);
}

TEST_P(ProgressTest, UnknownIdsAnswerDefaults) {
    RestaurantProgress& progress = CurrentProgress();
    // Tries an unknown id in a known restaurant, then in a chapter that does not exist. The
    // chapter stays at 99 after the loop, which the last check relies on.
    for (const int current : {chapter, 99}) {
        progress.currentChapter = current;
        EXPECT_EQ(progress.GetMachineName(5), "");
        EXPECT_EQ(progress.GetMachineLevel(5), 1);
        EXPECT_EQ(progress.GetMachineWorkTime(5), 0);
        EXPECT_EQ(progress.GetIngredientValue(5), 0);
        EXPECT_FALSE(progress.IsIngredientUnlocked(5, 99));
    }
    EXPECT_EQ(progress.GetGamePlayScene(99), "");
    EXPECT_EQ(progress.GetTotalLevelsPerRestaurant(99), 10);
    EXPECT_EQ(progress.GetRecommendUpgradeId(), -1);
}

using MainProgressTest = FoundationTest;

TEST_F(MainProgressTest, ALevelReadsTheColumnOfItsStateAndThePlayersTier) {
    LevelData level = SampleLevel(2, 1);
    level.key = 2;
    // Objective, key granted, key granted just now, for states 0 to 3. With key 2 the third value
    // is true at state 2 alone, and state 3 stays in the last column.
    const std::tuple<int, bool, bool> byState[] = {
        {10, false, false}, {20, false, false}, {30, true, true}, {30, true, false}};
    for (int state = 0; state <= 3; ++state) {
        Data().SetLevelState(2, 1, state);
        EXPECT_EQ(std::tuple(level.Objective(), level.IsKeyGranted(), level.IsJustGrantKey()), byState[state]);
    }

    Data().currentChapter = 2;
    // Five wins make the player DoingWell and shorten the customers' patience to 25. The first
    // restaurant then shows 30 with the same tier, so the tier is not applied there.
    for (int i = 0; i < 5; ++i) Classifier().SaveGameResult(true, false);
    EXPECT_EQ(level.GetCustomerWaitTime(), 25);

    Data().currentChapter = 1;
    for (int i = 0; i < 5; ++i) Classifier().SaveGameResult(false, true);
    EXPECT_EQ(level.GetCustomerWaitTime(), 30);
    EXPECT_EQ(Data().gameData.playerTier, PlayerTier::DoingWell) << "the first restaurant's results do not count";
    EXPECT_EQ(Classifier().loseCount, 5);
}

TEST_F(MainProgressTest, KeysUnlockRestaurants) {
    for (int id = 1; id <= 14; ++id) Data().SetLevelState(1, id, 3);
    EXPECT_FALSE(Data().IsRestaurantUnlocked(2));
    EXPECT_EQ(Data().HighestRestaurant(), 1);

    Data().SetLevelState(1, 15, 3);
    EXPECT_TRUE(Data().IsRestaurantUnlocked(2));
    EXPECT_EQ(Data().HighestRestaurant(), 1) << "it is counted again only on entering a higher one";
    Data().currentChapter = 2;
    EXPECT_EQ(Data().HighestRestaurant(), 2);

    // Only the 5 is kept: the 3 would lower the value, and the 18 is not accepted either.
    for (const int value : {5, 3, 18}) Data().SetHighestRestaurant(value);
    EXPECT_EQ(Data().HighestRestaurant(), 5);
}

TEST_F(MainProgressTest, RestaurantRewardsAreMarkedAndTakenOverFromThePreferences) {
    Data().SetRestaurantRewarded(4);
    // An older mark in the preferences is copied into the save when it is asked for. Chapter n is
    // stored at position n - 1, and asking about -1, 0 or 5 does not lengthen the list.
    Prefs().SetInt("res_reward2", 1);
    EXPECT_TRUE(Data().HasRestaurantRewarded(2));
    for (const int chapter : {-1, 0, 3, 5}) EXPECT_FALSE(Data().HasRestaurantRewarded(chapter));
    EXPECT_THAT(Data().gameData.restaurantRewardRecords, ElementsAre(0, 1, 0, 1));
}

TEST_F(MainProgressTest, BoostersUnlockAfterTheLevelBeforeTheirs) {
    using namespace ItemType;
    Data().itemsData.items = {{Add_Seconds, "", "3_1"}, {Anti_OverCook, "", "1_12"}, {Double_Coin, "", "2_12"}};
    LevelData level = SampleLevel(1, 1);
    level.conditionType[0] = ConditionKind::NothingBurned;
    EnterLevel(level);

    Data().SetLevelState(1, 11, 1);
    EXPECT_EQ(Levels().GetRecommendItemId(), 0);
    // Drawn ten times because the choice is random. With no booster open yet, Add_Seconds is the
    // answer although its own unlock is 3_1.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Data().GetRandomItemId(), Add_Seconds);
    // In restaurant 1, level 11 needs state 2 before the booster of level 12 opens; in restaurant
    // 2, state 1 is enough.
    Data().SetLevelState(1, 11, 2);
    EXPECT_EQ(Levels().GetRecommendItemId(), Anti_OverCook);
    Data().SetLevelState(2, 11, 1);
    EXPECT_EQ(Levels().GetRecommendItemId(), Double_Coin);
}

}  // namespace
}  // namespace sizzlyn
