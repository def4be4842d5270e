/*
 * Lets a Monkey play the game from different saves, and checks both that it finds no fault in the
 * real game and that it stops when there is one. The Driver is built first and handed to the
 * Monkey, and a Run that fails throws a DriverError.
 */
#include <gmock/gmock.h>

#include "tests/support/ErrorLog.h"
#include "tools/dev/monkey/Monkey.h"

namespace sizzlyn {
namespace {

using testing::AllOf;
using testing::HasSubstr;

const DriverOptions SMALL{.app = {.size = {640, 360}}};

class MonkeyRun : public testing::TestWithParam<MonkeyStart> {};

// A short run from each kind of save; sizzlyn-dev monkey makes the long ones.
TEST_P(MonkeyRun, MeetsNoErrorAndNoDeadEnd) {
    for (const std::uint64_t seed : {1, 2}) {
        DriverOptions options = SMALL;
        // One seed feeds both the game and the monkey, and each seed gets a new game.
        options.seed = seed;
        Driver game(options);
        Monkey monkey(game, seed, GetParam());
        EXPECT_NO_THROW(monkey.Run(250)) << "seed " << seed;
        EXPECT_EQ(monkey.StepsTaken(), 250);
    }
}

INSTANTIATE_TEST_SUITE_P(, MonkeyRun, testing::Values(MonkeyStart::Fresh, MonkeyStart::MidGame, MonkeyStart::Finished));

TEST(Monkey, StopsAtAnError) {
    ErrorLog errors;
    Driver game(SMALL);
    Monkey monkey(game, 1, MonkeyStart::Fresh);
    monkey.Run(3);

    Log::Error("burnt");
    errors.Expect("burnt");
    // Three steps went before, so the error is met in step 4, the first of this run.
    EXPECT_THAT([&] { monkey.Run(4); }, testing::ThrowsMessage<DriverError>(AllOf(
                                            HasSubstr("step 4: the game logged an error in "), HasSubstr(": burnt"))));
}

TEST(Monkey, StopsAtAScreenThatNothingLeaves) {
    Driver game(SMALL);
    game.Stage([](Object&) {});
    Monkey monkey(game, 1, MonkeyStart::Fresh);
    EXPECT_THAT([&] { monkey.Run(1000); }, testing::ThrowsMessage<DriverError>(HasSubstr("nothing could be tapped")));
    EXPECT_LT(monkey.StepsTaken(), 1000);
}

}  // namespace
}  // namespace sizzlyn
