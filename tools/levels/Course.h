#pragma once

#include <vector>

#include "tools/levels/Brief.h"
#include "tools/levels/UpgradePath.h"

namespace sizzlyn {

/// A level at one of its three states.
struct Round {
    int level = 1;
    int state = 0;
};

/// A player's way through one restaurant: its groups and keys, and what the player has by each round.
class Course {
public:
    static constexpr int GROUP_SIZE = 5;

    explicit Course(const KitchenPlan& plan);

    const KitchenPlan& plan;
    const Brief brief;
    const std::vector<Upgrade> upgrades;

    /// The last level of the group that a level is in.
    int GroupEnd(int level) const;
    /// The wins that its key takes.
    int KeyOf(int level) const;
    /// Whether its first play teaches something, and so should ask for little else.
    bool IsLesson(int level) const;
    /// The rounds that must take both upgrades and speed: the last group's third plays, from the second restaurant on.
    bool IsFinale(Round round) const;

    /// The highest level won before the round. A second play may follow at once; a third waits for the group's end.
    int HighestBefore(Round round) const;
    /// The recommended upgrades by then, each machine's and ingredient's in ascending order.
    std::vector<Upgrade> UpgradesBy(Round round) const;
    /// The upgrade level that they give a machine or an ingredient.
    int UpgradeLevel(int id, Round round) const;
};

}  // namespace sizzlyn
