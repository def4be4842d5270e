#pragma once

#include <vector>

#include "scenes/kitchens/KitchenPlan.h"

namespace sizzlyn {

class Fields;

/// What a designer says about a restaurant's levels, in tools/levels/briefs/KEY.json. All of it may be left out.
struct Brief {
    /// Another number deals other waves.
    int seed = 0;
    /// Scales how hard the restaurant is for its place in the game.
    float difficulty = 1;
    /// So many levels at the start have neither hearts nor a condition at their first play.
    int gentleLevels = 2;
    /// The levels with a walk-through, apart from the first and those that bring a new machine.
    std::vector<int> lessons;
    /// The first level whose key takes two wins.
    int firstReplayKey = 7;
    /// The machines or ingredients that are recommended before all others, and the level by which.
    std::vector<int> firstUpgrades;
    int firstUpgradesDue = 2;

    /// Throws when the file is there but cannot be read.
    static Brief Of(const KitchenPlan& plan);

    void ListFields(Fields& field);
};

}  // namespace sizzlyn
