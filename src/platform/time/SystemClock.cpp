/*
 * Gives the time of day as ticks since the year 1, by adding the Unix epoch's own tick count, and
 * measures the run on the steady clock, which setting the wall clock does not move.
 */
#include "platform/time/SystemClock.h"

namespace sizzlyn {

DateTime SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::TICKS_PER_SECOND>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return {UNIX_EPOCH.ticks + sinceEpoch.count()};
}

double SystemClock::SecondsSinceLaunch() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - launch).count();
}

}  // namespace sizzlyn
