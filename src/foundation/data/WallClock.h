#pragma once

#include "platform/time/DateTime.h"

namespace sizzlyn {

/// The time scale of every stamp in the save and the preferences: seconds since 2000-01-01 00:00. `DataController`
/// offers these as its own.
struct WallClock {
    /// The present, in UTC.
    static double Now();
    static double ConvertToUnixTime(DateTime time);
    static DateTime ConvertFromUnixTime(double timeStamp);

    /// Never negative, also when the clock was set back.
    static int WholeSecondsSince(double stamp);
    /// The stamp after so many seconds were counted off it, which keeps the fraction for the next count. Never later
    /// than the present.
    static double MovedOn(double stamp, int seconds);

    /// The parts of a countdown. Hours go on past 24.
    static int GetHours(float totalSeconds);
    static int GetMinutes(float totalSeconds);
    static int GetSeconds(float totalSeconds);
};

}  // namespace sizzlyn
