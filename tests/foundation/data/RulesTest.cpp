/*
 * Checks rules that need no running engine: merging a save with new content, player tiers,
 * spending classes, experience, version numbers and countdowns. Each test builds its input as
 * plain values and compares the result. Most use a table of cases chosen around the points where
 * an answer changes.
 */
#include <limits>

#include <gmock/gmock.h>

#include "foundation/data/WallClock.h"
#include "foundation/data/content/ItemsData.h"
#include "foundation/data/content/PlayerClassifyData.h"
#include "foundation/data/content/VersionApp.h"
#include "foundation/data/rules/Experience.h"
#include "foundation/data/save/GameData.h"
#include "tests/support/SampleContent.h"

namespace sizzlyn {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(MergeTest, NewContentIsAddedAndProgressIsKept) {
    GameData save;
    save.itemStates = {{2, 5, true}};
    // Of two entries for one machine the 3 wins, while for level 1_2 below the first entry, state
    // 1, is kept. Level 9_9 is not in the content and disappears, and the results follow the order
    // of the content.
    save.machineStates = {{20, 2}, {20, 3}};
    save.levelStates = {{1, 2, 1}, {1, 2, 3}, {9, 9, 1}};
    const ItemsData items{{{.id = 1}, {.id = 2}}};
    const auto kitchen =
        SampleRestaurant(1, {SampleMachine(10), SampleMachine(20), SampleMachine(30)}, {SampleIngredient(40)});

    save.UpdateGameData(items, {kitchen}, {{1, 1}, {1, 2}});

    EXPECT_THAT(save.itemStates, ElementsAre(FieldsAre(1, 0, false), FieldsAre(2, 5, true)));
    EXPECT_THAT(save.machineStates, ElementsAre(FieldsAre(10, 1), FieldsAre(20, 3), FieldsAre(30, 1)));
    EXPECT_THAT(save.ingredientStates, ElementsAre(FieldsAre(40, 1)));
    EXPECT_THAT(save.levelStates, ElementsAre(FieldsAre(1, 1, 0), FieldsAre(1, 2, 1)));
}

TEST(MergeTest, ListsThatAreLongEnoughAreLeftAlone) {
    GameData save;
    save.itemStates = {{7, 5}};
    // The unknown entries stay this time, but the second entry for level 9_1 is still removed.
    save.levelStates = {{9, 1, 1}, {9, 1, 2}, {9, 2, 3}};

    save.UpdateGameData({{{.id = 1}}}, {}, {{1, 1}});

    EXPECT_THAT(save.itemStates, ElementsAre(FieldsAre(7, 5, false)));
    EXPECT_THAT(save.levelStates, ElementsAre(FieldsAre(9, 1, 1), FieldsAre(9, 2, 3)));
}

TEST(GameDataTest, LookupsFollowAListThatChangedUnderThem) {
    GameData save;
    save.levelStates = {{1, 1, 1}, {1, 2, 2}};
    ASSERT_EQ(save.GetLevelState(1, 2), 2);
    // Level 1_2 moves from the second place to the first. A lookup that trusted the place found
    // before would answer 1, the state of level 1_1.
    save.levelStates = {{1, 2, 3}, {1, 1, 1}};
    EXPECT_EQ(save.GetLevelState(1, 2), 3);
    save.levelStates.clear();
    EXPECT_EQ(save.GetLevelState(1, 2), 0);
    // Asking for an unknown level adds it to the list with state 0.
    EXPECT_THAT(save.levelStates, ElementsAre(FieldsAre(1, 2, 0)));
}

TEST(PlayerTierTest, FollowsRunsOfResults) {
    using enum PlayerTier;
    // W and L are a win and a loss; in lower case, with boosters.
    const std::tuple<PlayerTier, std::string_view, PlayerTier> cases[] = {
        {Normal, "ll", Normal},          {Normal, "lll", Struggling},  {Normal, "WLLL", Normal},
        {Normal, "WLLLL", Struggling},   {Normal, "LlLlL", Normal},    {Normal, "WWWW", Normal},
        {Normal, "WwWwW", DoingWell},    {Struggling, "w", Normal},    {Struggling, "WWWWW", DoingWell},
        {DoingWell, "LLL", Normal},      {DoingWell, "LLLLL", Normal}, {DoingWell, "LLLLLL", Struggling},
        {DoingWell, "LLWll", DoingWell},
    };
    // Normal drops after three losses with boosters or four without, but a mixed run does not
    // count; wins may be mixed, and five are needed to rise. From DoingWell three losses lead to
    // Normal. The third stays on record, so losses four to six make a run of four, and the sixth
    // leads to Struggling.
    for (const auto& [before, results, after] : cases) {
        GameData save;
        save.playerTier = before;
        for (const char result : results) save.SaveGameResult(std::toupper(result) == 'W', std::islower(result));
        EXPECT_EQ(save.playerTier, after) << results;
    }
}

TEST(PlayerTierTest, ADropKeepsOnlyTheNewestResult) {
    using enum GameResult;
    GameData save;
    for (int i = 0; i < 3; ++i) save.SaveGameResult(false, true);
    // The record keeps its five places. Emptying the others stops the same losses from causing the
    // next drop by themselves.
    EXPECT_THAT(save.gameResultRecords, ElementsAre(None, None, None, None, LostWithBoosters));
}

TEST(ClassificationTest, SortsBySpendingAndThenByKeys) {
    // Without spending, keys decide, with steps at 15 and 35. Any spending here outweighs them,
    // and a spending of -1 gives the lowest class even with 99 keys. Classes end at 4 while the
    // bands go on: 150 and 301 share a class but not a band.
    const std::tuple<float, int, int, std::string_view> cases[] = {
        {0, 14, 0, "f1"}, {0, 15, 1, "f2"},    {0, 35, 2, "f3"},   {-1, 99, 0, "f1"},
        {3, 99, 3, "i1"}, {5.99f, 0, 4, "i3"}, {150, 0, 4, "i50"}, {301, 0, 4, "i300"},
    };
    const PlayerClassifyData table;
    for (const auto& [spending, keys, playerClass, band] : cases) {
        EXPECT_EQ(table.ClassOf(spending, keys), playerClass) << spending << ", " << keys;
        EXPECT_EQ(table.PayerBandOf(spending, keys), band) << spending << ", " << keys;
    }
}

TEST(ExperienceTest, StepsGrowAndJumpAtLevelTen) {
    // Level 1 costs 350 and each step up to level 9 costs 10 more. So 709 is one short of 350 +
    // 360, and the nine steps add up to 3510. Level 10 costs 2051, which puts 5562 one point into
    // level 11.
    const std::tuple<int, int, int, int> cases[] = {
        {0, 1, 0, 350}, {709, 2, 359, 360}, {710, 3, 0, 370}, {3510, 10, 0, 2051}, {5562, 11, 1, 2166}};
    for (const auto& [xp, level, gathered, stepCost] : cases) {
        EXPECT_THAT(Experience::Of(xp), FieldsAre(level, gathered)) << xp;
        EXPECT_EQ(Experience::Of(xp).StepCost(), stepCost) << xp;
    }
    // The largest int must still give a sensible level, without overflow on the way.
    EXPECT_GT(Experience::Of(std::numeric_limits<int>::max()).level, 1000);
}

TEST(VersionTest, ComparesNumbersPartByPart) {
    // Parts are compared as numbers, so 10 beats 3 although it sorts lower as text. A version with
    // fewer parts, like 1.3, is not newer, one with an extra part is, and an unreadable part makes
    // the answer false.
    const std::pair<const char*, bool> cases[] = {{"", false},    {"1.2.3", false},  {"1.2.10", true}, {"1.1.9", false},
                                                  {"1.3", false}, {"1.2.3.0", true}, {"1.x.9", false}};
    for (const auto& [published, isNewer] : cases) {
        EXPECT_EQ(VersionApp{published}.IsNewerThan("1.2.3"), isNewer) << published;
    }
}

TEST(WallClockTest, CountsFromTheYear2000AndSplitsCountdowns) {
    // One day after the start of 2000 is 86400, so these values cannot be mixed with seconds
    // counted from 1970.
    EXPECT_EQ(WallClock::ConvertToUnixTime(DateTime::FromCalendar(2000, 1, 2)), 86400);
    EXPECT_EQ(WallClock::ConvertFromUnixTime(86401), DateTime::FromCalendar(2000, 1, 2, 0, 0, 1));
    // 90125 seconds are 25 hours, 2 minutes and 5 seconds. Hours do not wrap at 24, and fractions
    // are cut: 119.9 gives 59, not 0.
    EXPECT_EQ(WallClock::GetHours(90125), 25);
    EXPECT_EQ(WallClock::GetMinutes(90125), 2);
    EXPECT_EQ(WallClock::GetSeconds(119.9f), 59);
}

}  // namespace
}  // namespace sizzlyn
