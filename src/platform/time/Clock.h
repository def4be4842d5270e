#pragma once

#include "platform/time/DateTime.h"

namespace sizzlyn {

/// The wall clock and the time zone. Any thread may read it.
class IClock {
public:
    virtual ~IClock() = default;

    virtual DateTime UtcNow() const = 0;
    /// Seconds since launch. Never jumps, and goes on while the app is paused.
    virtual double SecondsSinceLaunch() const = 0;
    virtual DateTime ToLocal(DateTime utc) const = 0;
    virtual DateTime ToUtc(DateTime local) const = 0;

    DateTime LocalNow() const { return ToLocal(UtcNow()); }
};

}  // namespace sizzlyn
