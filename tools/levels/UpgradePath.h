#pragma once

#include <vector>

#include "tools/levels/Brief.h"

namespace sizzlyn {

/// One step of a restaurant's recommended upgrades.
struct Upgrade {
    int id = 0;
    bool isMachine = false;
    /// The upgrade level that it reaches.
    int level = 0;
    /// The level that is the first to count on it.
    int due = 0;

    /// What it should cost beside the others that are due at about the same time.
    float Weight() const;
};

/// Every upgrade of the kitchen, in the order of purchase. Machines come before ingredients, since more room helps with
/// every goal, and the whole is spread evenly over the levels.
std::vector<Upgrade> UpgradePath(const KitchenPlan& plan, const Brief& brief);

}  // namespace sizzlyn
