/*
 * Checks the stored tables of each restaurant against its plan. The fixture reads a chapter's
 * tables once per test, and the tests then compare the record with a freshly made one, look at
 * upgrades, waves and the variety of goals, and count the menu. A separate test covers the first
 * chapter, where the early levels must pay for the first upgrades.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/json/Json.h"
#include "foundation/data/content/TableText.h"
#include "tests/levels/Chapters.h"
#include "tools/levels/ChapterTables.h"
#include "tools/levels/RestaurantTable.h"

namespace sizzlyn {
namespace {

/// Reading the tables also checks the length of every list and the form of every text, as the game does.
class Content : public ChapterTest {
protected:
    /// The numbers of ingredients that the dishes on the menu have.
    std::set<char> SizesAt(int level) const {
        // Sizes are kept as digit characters because waves are text: a recipe of three ingredients
        // gives '3', which can be compared with a wave's characters directly.
        std::set<char> sizes;
        for (const Recipe& recipe : plan.recipes)
            if (plan.UnlockLevel(recipe) <= level) sizes.insert(static_cast<char>('0' + recipe.size()));
        return sizes;
    }

    const ChapterTables tables = ChapterTables::Read(plan.chapter);
};

TEST_P(Content, TheRecordIsUpToDateWithThePlan) {
    // The record is generated again from the plan and the stored levels, and compared as JSON. A
    // change to either that alters the record fails until the stored one is renewed.
    EXPECT_EQ(ToJson(tables.restaurant), ToJson(RestaurantTable(Course(plan), tables.levels)));
}

/// The upgrade screen shows each figure before and after: an upgrade must never show a loss.
TEST_P(Content, NoUpgradeMakesAShownFigureWorse) {
    for (const MachineData& machine : tables.restaurant.machines) {
        // Levels 1 and 2 are the ones with a next level to compare; equal figures pass.
        for (int level = 1; level < 3; ++level) {
            SCOPED_TRACE(fmt::format("machine {} at level {}", machine.id, level));
            EXPECT_LE(machine.NextLevelWorkTime(level), machine.WorkTime(level));
            EXPECT_GE(machine.NextLevelMachineCount(level), machine.MachineCount(level));
        }
    }
    for (const IngredientData& ingredient : tables.restaurant.ingredients) {
        for (int level = 1; level < 3; ++level) {
            SCOPED_TRACE(fmt::format("ingredient {} at level {}", ingredient.id, level));
            EXPECT_GE(ingredient.GetUpgradedGoldValue(level), ingredient.Gold(level));
        }
    }
}

TEST_P(Content, WavesCanBeFilledAndLastToTheLimit) {
    for (const LevelData& level : tables.levels) {
        for (std::size_t index = 0; index < level.waves.size(); ++index) {
            SCOPED_TRACE(fmt::format("level {}, wave {}", level.id, index));
            // Waves run through the columns in turn, and those past the first COLUMNS form a
            // second set.
            const std::size_t state = index % LevelData::COLUMNS;
            const int secondSetFrom = plan.chapter == 1 ? 5 : 12;
            // The first set must fit the menu at the level itself. The second is held to a later
            // menu: in chapter 2, level 3 is checked as level 12, and level 14 as level 14.
            const std::set<char> sizes = SizesAt(index == state ? level.id : std::max(level.id, secondSetFrom));
            for (const char dish : level.waves[index]) EXPECT_TRUE(dish == '_' || sizes.contains(dish));

            if (level.limitType[state] == LimitKind::Customers) {
                // Underscores part a wave into groups, one more than there are underscores:
                // "2_13_1" has two and so gives three groups, enough for a limit of 3.
                EXPECT_GE(std::ranges::count(level.waves[index], '_') + 1, level.limit[state]);
            }
            for (const std::string_view entry : TableText::Split(level.foodSpawnPercents[state], '-')) {
                // The first number of each pair is a dish id. An entry that cannot be parsed makes
                // value() throw, which also fails the test.
                const auto recipe = std::ranges::find(plan.recipes, TableText::ParsePair(entry).value().first, DishId);
                EXPECT_TRUE(recipe != plan.recipes.end() && plan.UnlockLevel(*recipe) <= level.id) << entry;
            }
        }
    }
}

TEST_P(Content, LevelsAreVariedAndReplaysAskForMore) {
    std::set<ObjectiveKind> objectives;
    std::set<LimitKind> limits;
    std::set<ConditionKind> conditions;
    const auto goals = [](const LevelData& level) {
        return std::tuple(level.objectiveType[0], level.limitType[0], level.conditionType[0]);
    };

    for (const LevelData& level : tables.levels) {
        objectives.insert(level.objectiveType[0]);
        limits.insert(level.limitType[0]);
        conditions.insert(level.conditionType.begin(), level.conditionType.end());
        // Level ids count from 1, so level 5 is at index 4 and the one before it at id - 2 = 3.
        // Testing for level 1 first keeps the index from going below zero.
        EXPECT_TRUE(level.id == 1 || goals(level) != goals(tables.levels[level.id - 2])) << "level " << level.id;
        // Replays may ask for the same amount again, but not for less.
        EXPECT_TRUE(std::ranges::is_sorted(level.objective)) << "level " << level.id;
    }
    // Objectives and limits are gathered from column 0, conditions from all columns, over the
    // whole chapter.
    EXPECT_EQ(objectives.size(), 3u);
    EXPECT_EQ(limits.size(), 2u);
    EXPECT_EQ(conditions.size(), 4u);
}

TEST_P(Content, TheMenuGrows) {
    // Counts the recipes whose unlock level is 1, so it is the size of the menu on the first
    // level.
    const auto atFirst =
        std::ranges::count(plan.recipes, 1, [&](const Recipe& dish) { return plan.UnlockLevel(dish); });
    EXPECT_THAT(atFirst, testing::AnyOf(2, 3));
    EXPECT_GE(plan.recipes.size(), plan.chapter == 1 || IsEventChapter(plan.chapter) ? 5u : 8u);
}

INSTANTIATE_TEST_SUITE_P(, Content, ChapterTest::All(), testing::PrintToStringParamName());

TEST(FirstChapter, FitsTheMenuTutorials) {
    const ChapterTables tables = ChapterTables::Read(1);
    // Levels 1 to 10 must give one key and level 11 two.
    for (const LevelData& level : std::span(tables.levels).first(11)) EXPECT_EQ(level.key, level.id == 11 ? 2 : 1);

    int leastGold = 0;
    // Adds up the least gold that winning the first three levels brings. A dish counts as 5 gold
    // and any other objective at face value, so 10 dishes add 50.
    for (const LevelData& level : std::span(tables.levels).first(3))
        leastGold += level.objective[0] * (level.objectiveType[0] == ObjectiveKind::Dishes ? 5 : 1);
    const auto& machines = tables.restaurant.machines;
    // The ids are pinned by position, because the price check below takes the first two machines
    // by index.
    EXPECT_EQ(machines[0].id, 1500);
    EXPECT_EQ(machines[1].id, 1505);
    EXPECT_LE(machines[0].UpgradePrice(1) + machines[1].UpgradePrice(1), leastGold);
}

}  // namespace
}  // namespace sizzlyn
