#pragma once

#include "foundation/data/content/LevelData.h"
#include "tools/levels/Course.h"

namespace sizzlyn {

/// How hard the customers press, in seconds.
struct Pace {
    int interval = 0;
    int patience = 0;

    /// The pace that a kitchen keeps up with when a customer takes it `secondsPerCustomer`.
    static Pace For(float secondsPerCustomer, int leastPatience);
};

/// A level whose pace and objectives are worked out from the plan alone. It is playable, and where tuning starts.
LevelData DraftLevel(const Course& course, int level);

/// Deals the customers of one state anew, and sets the limit to match.
void SetPace(LevelData& table, const Course& course, int state, Pace pace);
/// Sets one state's objective from what a flawless play yields. It is above the state before wherever that can be had.
void SetObjective(LevelData& table, const Course& course, int state, int yield);

}  // namespace sizzlyn
