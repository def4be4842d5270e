#include <span>

#include <gmock/gmock.h>

#include "tests/levels/Chapters.h"
#include "tools/dev/levels/ChapterTrial.h"

namespace sizzlyn {
namespace {

using LongLevels = ChapterTest;

// One play cannot tell an unfair round from an unlucky one, so a loss is judged by five.
TEST_P(LongLevels, TheBotWinsEveryRound) {
    if (ChapterTrial{.seeds = 1}.Run(plan).empty()) return;
    EXPECT_THAT(ChapterTrial().Run(plan), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, LongLevels, ChapterTest::All(), testing::PrintToStringParamName());

// Before it, the customers of a new player wait for ever. Walk-throughs and panels are still answered.
TEST(FirstChapter, APlayerWhoNeverTapsLosesFromTheSixthLevelOn) {
    constexpr int FIRST_WITH_IMPATIENT_CUSTOMERS = 6;
    const Course course(*FindKitchen(1));
    const ChapterTables tables = ChapterTables::Read(1);
    Rehearsal rehearsal(course, tables.restaurant);
    for (const LevelData& level : std::span(tables.levels).subspan(FIRST_WITH_IMPATIENT_CUSTOMERS - 1)) {
        for (int state = 0; state < LevelData::COLUMNS; ++state) {
            EXPECT_EQ(rehearsal.Play(level, state, {.tapsPerSecond = 0}).result, Outcome::Result::Lost)
                << "level " << level.id << ", state " << state;
        }
    }
}

}  // namespace
}  // namespace sizzlyn
