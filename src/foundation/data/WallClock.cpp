/*
 * Reads the host's UTC clock as a stamp and does the arithmetic on stamps and countdowns.
 */
#include "foundation/data/WallClock.h"

#include <algorithm>
#include <cmath>

#include "engine/Host.h"
#include "foundation/data/rules/Saturate.h"
#include "sdk/base/Utils.h"

namespace sizzlyn {

double WallClock::Now() {
    return ConvertToUnixTime(Host().clock->UtcNow());
}

double WallClock::ConvertToUnixTime(DateTime time) {
    return Utils::ConvertToUnixTime(time);
}

DateTime WallClock::ConvertFromUnixTime(double timeStamp) {
    return Utils::ConvertFromUnixTime(timeStamp);
}

int WallClock::WholeSecondsSince(double stamp) {
    return std::max(0, Saturate(Now() - stamp));
}

double WallClock::MovedOn(double stamp, int seconds) {
    // With 30 seconds counted off 100.4 when the present is 131.1, the stamp becomes 130.4 and 0.7
    // seconds carry over.
    return std::min(stamp + seconds, Now());
}

int WallClock::GetHours(float totalSeconds) {
    return Saturate(totalSeconds / 3600);
}

int WallClock::GetMinutes(float totalSeconds) {
    // The remainder drops full hours: 7500 seconds are 125 minutes, which leaves 5.
    return Saturate(std::fmod(totalSeconds / 60, 60));
}

int WallClock::GetSeconds(float totalSeconds) {
    return Saturate(std::fmod(totalSeconds, 60));
}

}  // namespace sizzlyn
