#pragma once

#include "platform/time/Clock.h"

namespace sizzlyn {

/// A clock in the system's time zone, which `TZ` overrides.
class ZonedClock : public IClock {
public:
    DateTime ToLocal(DateTime utc) const final;
    DateTime ToUtc(DateTime local) const final;

protected:
    static constexpr DateTime UNIX_EPOCH{621'355'968'000'000'000};

    ZonedClock();
};

}  // namespace sizzlyn
