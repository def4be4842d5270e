#pragma once

#include "foundation/data/content/LevelData.h"
#include "tools/levels/Course.h"

namespace sizzlyn {

/// What a round is meant to be like, before anything is known of how fast its kitchen is.
struct Challenge {
    ObjectiveKind objective{};
    LimitKind limit{};
    ConditionKind condition{};
    /// About how long it lasts.
    int seconds = 0;
    float dishesPerCustomer = 1;
    /// The customers come as fast as a player with this many taps a second can serve them.
    float tapsPerSecond = 1;
    /// The seconds that a customer waits, unless the kitchen proves too slow for that.
    int patience = 0;
    /// The part of a flawless play's yield that wins.
    float share = 0;

    static Challenge Of(const Course& course, Round round);
};

}  // namespace sizzlyn
