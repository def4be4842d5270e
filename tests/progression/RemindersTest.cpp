/*
 * Checks when local notifications are planned, which titles they carry and that they survive in a
 * file. LaunchAt sets the process time zone before it relaunches and moves the clock, and Schedule
 * then prepares the game data and lists what is pending. The list is in slot order, not in order
 * of time.
 */
#include <cstdlib>
#include <ctime>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/text/Localization.h"
#include "foundation/data/WallClock.h"
#include "platform/notifications/NotificationSchedule.h"
#include "progression/reminders/PushNotification.h"
#include "tests/progression/ProgressionTest.h"

namespace sizzlyn {
namespace {

using testing::ElementsAre;

class Reminders : public ProgressionTest {
protected:
    Reminders() : ProgressionTest(0) {
        // An unset TZ stays an empty optional, so that the destructor can tell it from a TZ that
        // was set and removes the variable again.
        if (const char* zone = std::getenv("TZ")) systemZone = zone;
    }
    ~Reminders() override {
        systemZone ? setenv("TZ", systemZone->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

    /// At that local time of a day in March 2027.
    void LaunchAt(const char* zone, int day, int hour, int minute) {
        setenv("TZ", zone, 1);
        tzset();
        Relaunch(0);
        JumpClock(Host()
                      .clock->ToUtc(DateTime::FromCalendar(2027, 3, day, hour, minute))
                      .SecondsSince(Host().clock->UtcNow()));
    }

    /// Each as its local day and time.
    static std::vector<std::string> Schedule() {
        Data().PrepareGameData();
        std::vector<std::string> times;
        for (const LocalNotification& reminder : Host().notifications->Pending()) {
            const DateTime local = Host().clock->ToLocal(reminder.dueUtc);
            times.push_back(fmt::format("{} {:02}:{:02}", local.Day(), local.Hour(), local.Minute()));
        }
        return times;
    }

    static std::string TitleOf(int slot) { return Host().notifications->Pending().at(slot).title; }

    // POSIX zone strings count westwards, so -9 means nine hours ahead of UTC.
    static constexpr const char* TOKYO = "JST-9";
    /// Its clocks go forward on 14 March 2027.
    static constexpr const char* NEW_YORK = "EST5EDT,M3.2.0,M11.1.0";

private:
    std::optional<std::string> systemZone;
};

TEST_F(Reminders, ComeAtTheirLocalHoursInAnyZone) {
    LaunchAt(TOKYO, 2, 7, 30);
    EXPECT_THAT(Schedule(), ElementsAre("2 08:00", "2 12:00", "2 19:00", "3 08:00", "4 12:00", "5 08:00"));
    LaunchAt(NEW_YORK, 12, 8, 20);
    // At 08:20 the morning slot has passed and moves to the 13th, taking the slots one and three
    // days after it along to the 14th and 16th. Across the clock change the hour must still read
    // 08:00, which plain steps of 24 hours would miss.
    EXPECT_THAT(Schedule(), ElementsAre("13 08:00", "12 12:00", "12 19:00", "14 08:00", "14 12:00", "16 08:00"));
}

TEST_F(Reminders, WhatThePlayerWaitsForTakesANearbySlotOncePerRun) {
    LaunchAt(TOKYO, 2, 10, 40);
    Data().SetEnergy(2);
    GrantKeys(12);
    Data().SetIceCreamDuration(8 * HOUR);
    Data().SetIceCreamTimeStamp(WallClock::Now());
    // Three missing units at 30 minutes each are full at 12:10, which replaces 12:00. The truck is
    // ready 8 hours after 10:40, which replaces 19:00.
    EXPECT_THAT(Schedule(), ElementsAre("3 08:00", "2 12:10", "2 18:40", "4 08:00", "4 12:00", "6 08:00"));
    EXPECT_EQ(TitleOf(1), Tr("PushNotificationType_Energ_title"));
    EXPECT_EQ(TitleOf(2), Tr("PushNotificationType_IceCream_title"));

    Data().SetEnergy(5);
    EXPECT_EQ(Schedule().at(1), "2 12:10");
}

TEST_F(Reminders, TheTruckIsDueByTheTimeLeftWhenItWasLastCounted) {
    LaunchAt(TOKYO, 2, 7, 10);
    GrantKeys(12);
    // Three hours were left two hours ago, when the truck's panel was last open.
    Data().SetIceCreamDuration(3 * HOUR);
    Data().SetIceCreamTimeStamp(WallClock::Now() - 2 * HOUR);
    EXPECT_EQ(Schedule().at(0), "2 08:10");
    EXPECT_EQ(TitleOf(0), Tr("PushNotificationType_IceCream_title"));
}

TEST_F(Reminders, AreKeptInAFileAndFallDueOnce) {
    LaunchAt(TOKYO, 2, 7, 30);
    Schedule();
    NotificationSchedule reread(game.DataDir(), *Host().clock);
    EXPECT_TRUE(reread.TakeDue().empty());
    JumpClock(HOUR);
    // At 08:30 only the 08:00 reminder is due. Taking it also updates the file, so a schedule read
    // anew holds five of the six.
    EXPECT_THAT(reread.TakeDue(), ElementsAre(testing::Field(&LocalNotification::id, 2)));
    EXPECT_EQ(NotificationSchedule(game.DataDir(), *Host().clock).Pending().size(), 5u);
}

}  // namespace

}  // namespace sizzlyn
