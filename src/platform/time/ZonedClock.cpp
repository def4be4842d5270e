#include "platform/time/ZonedClock.h"

#include <cmath>
#include <ctime>

namespace sizzlyn {

ZonedClock::ZonedClock() {
    tzset();
}

DateTime ZonedClock::ToLocal(DateTime utc) const {
    const auto seconds = static_cast<std::time_t>(std::floor(utc.SecondsSince(UNIX_EPOCH)));
    std::tm calendar{};
    localtime_r(&seconds, &calendar);
    return utc.AddSeconds(static_cast<double>(calendar.tm_gmtoff));
}

// A reading that a change of the zone's offset repeats or skips is taken with the offset from before the change.
DateTime ZonedClock::ToUtc(DateTime local) const {
    const auto withOffsetOf = [&](DateTime near) { return local.AddSeconds(near.SecondsSince(ToLocal(near))); };
    const DateTime before = withOffsetOf(local.AddDays(-1));
    const DateTime after = withOffsetOf(local.AddDays(1));
    return ToLocal(before) != local && ToLocal(after) == local ? after : before;
}

}  // namespace sizzlyn
