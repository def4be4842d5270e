#pragma once

#include <atomic>

#include "platform/time/ZonedClock.h"

namespace sizzlyn {

/// A clock that moves only when told to.
class SimulatedClock final : public ZonedClock {
public:
    explicit SimulatedClock(DateTime utcAtLaunch) : utcAtLaunch(utcAtLaunch) {}

    DateTime UtcNow() const override { return utcAtLaunch.load().AddSeconds(elapsed); }
    double SecondsSinceLaunch() const override { return elapsed; }

    /// Time passes: both readings move.
    void Advance(double seconds) { elapsed += seconds; }
    /// Someone sets the device's clock forward or back: the time since launch stays.
    void JumpWallClock(double seconds) { utcAtLaunch = utcAtLaunch.load().AddSeconds(seconds); }

private:
    std::atomic<DateTime> utcAtLaunch;
    std::atomic<double> elapsed = 0;
};

}  // namespace sizzlyn
