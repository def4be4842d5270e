#pragma once

#include <vector>

#include "tools/dev/bot/Cookbook.h"
#include "tools/dev/bot/Sight.h"

namespace sizzlyn {

/// A dish that the bot means to make, and how far it has come.
struct DishJob {
    int dish = 0;
    /// False for a staple that is made ahead.
    bool isOrdered = true;
    float patience = 1;
    /// Where it is put together.
    const StationPlan* holder = nullptr;
    /// What holds it so far; null before it is begun.
    const Sight::Spot* spot = nullptr;
    /// The station of that spot: the holder, or the oven behind assembly plates.
    const StationPlan* at = nullptr;

    bool IsWhole() const { return spot && spot->dish == dish; }
};

/// The places in which a station keeps dishes: its plates, or its slots where it has none.
const std::vector<Sight::Spot>& DishSpots(const Sight& sight, const StationPlan& station);

/// Shares out what is on the worktop among the orders, the most pressing first, and plans a staple for each plate that
/// is left over. The jobs point into `sight`.
std::vector<DishJob> PlanJobs(const Cookbook& cookbook, const Sight& sight);

}  // namespace sizzlyn
