/*
 * Writes a number of seconds in several countdown styles, all split by `Parts`, and repeats a
 * callback at an interval.
 */
#include "shop/Countdown.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

namespace sizzlyn {

namespace Countdown {
namespace {

constexpr int HOURS_A_DAY = 24;

// Fractions are dropped: 3909.8 becomes 3909, thus 1 hour, 5 minutes and 9 seconds. Clamping comes
// before the cast, which is undefined for a double out of range.
struct Parts {
    explicit Parts(double left)
        : total(static_cast<long long>(std::clamp(left, 0.0, double{std::numeric_limits<int>::max()}))) {}

    // Must stay the first member, since the others are computed from it in order of declaration.
    long long total;
    long long hours = total / 3600;
    long long minutes = total / 60 % 60;
    long long seconds = total % 60;
};

}  // namespace

std::string Clock(double seconds) {
    const Parts left(seconds);
    return fmt::format("{:02}:{:02}:{:02}", left.hours, left.minutes, left.seconds);
}

std::string ShortClock(double seconds) {
    const Parts left(seconds);
    return left.hours > 0 ? " " + Clock(seconds) : fmt::format(" {:02}:{:02}", left.minutes, left.seconds);
}

std::string WithUnits(double seconds) {
    const Parts left(seconds);
    return fmt::format("{}{}m {}s", left.hours > 0 ? fmt::format("{}h ", left.hours) : "", left.minutes, left.seconds);
}

std::string InDays(double seconds) {
    const Parts left(seconds);
    // 882420 seconds are 245 whole hours, written as "10d5h 7m".
    return fmt::format("{}d{}h {}m", left.hours / HOURS_A_DAY, left.hours % HOURS_A_DAY, left.minutes);
}

Routine Every(float seconds, std::function<void()> tick) {
    // Has no exit of its own.
    while (true) {
        tick();
        co_await RealSeconds(seconds);
    }
}

}  // namespace Countdown

}  // namespace sizzlyn
