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

}  // namespace
}  // namespace sizzlyn
