/*
 * Checks that event progress is wiped by the week, using a wall clock that jumps between launches.
 * The helper makes progress, moves the clock and relaunches, since the wipe is decided at
 * start-up; the tests chain such calls, so the days add up.
 */
#include "engine/Host.h"
#include "tests/support/FoundationTest.h"

namespace sizzlyn {
namespace {

constexpr double DAY = 86'400;

class EventDataTest : public FoundationTest {
protected:
    /// Wins a level and opens a key box, relaunches that many days later, and tells whether both are still there.
    bool ProgressSurvives(double days) {
        Events().SetLevelState(51, 1, 1);
        Events().SetRestaurantRewarded(52, 0);
        Simulated(platform).clock.JumpWallClock(days * DAY);
        Relaunch();
        const bool survives = Events().GetLevelState(51, 1) == 1;
        // The box has to agree with the level, so one cannot survive without the other.
        EXPECT_TRUE(Events().HasRestaurantRewarded(52, survives ? 0 : -1));
        return survives;
    }

    double WeeksMoved() const { return (Prefs().GetFloat("event_time_stamp") - firstStamp) / (7 * DAY); }

    // Read after the base fixture is built and before the test body.
    const float firstStamp = Prefs().GetFloat("event_time_stamp");
};

TEST_F(EventDataTest, ProgressIsWipedOnceAWeek) {
    EXPECT_TRUE(ProgressSurvives(6));
    // Day 8 wipes, but the stamp moves 7 days, not 8. At day 22 it moves two more whole weeks, to
    // day 21.
    EXPECT_FALSE(ProgressSurvives(2));
    EXPECT_NEAR(WeeksMoved(), 1, 0.001);
    EXPECT_TRUE(ProgressSurvives(0));
    EXPECT_FALSE(ProgressSurvives(14));
    EXPECT_NEAR(WeeksMoved(), 3, 0.001);
}

TEST_F(EventDataTest, AClockSetBackWipesAtEveryStart) {
    EXPECT_FALSE(ProgressSurvives(-1));
    // The clock is still behind the stamp, which has not moved, so this start wipes again.
    EXPECT_FALSE(ProgressSurvives(0));
    EXPECT_EQ(WeeksMoved(), 0);
}

TEST_F(EventDataTest, TheWeeklyWipeBuildsItsSaveFromTheContent) {
    MachineData oven = SampleMachine(77);
    // The merge gives new machines level 1, so a 2 can only come from this table.
    oven.level = 2;
    remote.active["res_config_51"] = ToJson(SampleRestaurant(51, {oven}));
    ASSERT_FALSE(ProgressSurvives(8));
    EXPECT_EQ(Events().GetMachineLevel(77), 2);
}

}  // namespace
}  // namespace sizzlyn
