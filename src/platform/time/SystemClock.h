/*
 * Supplies the current time, and leaves all conversion between UTC and local time to `ZonedClock`.
 */
#pragma once

#include <chrono>

#include "platform/time/ZonedClock.h"

namespace sizzlyn {

/// The device's own clock.
class SystemClock final : public ZonedClock {
public:
    DateTime UtcNow() const override;
    double SecondsSinceLaunch() const override;

private:
    // Set when the object is built, so "launch" means the construction of this clock.
    std::chrono::steady_clock::time_point launch = std::chrono::steady_clock::now();
};

}  // namespace sizzlyn
