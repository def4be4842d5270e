#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/dev/levels/Rehearsal.h"

namespace sizzlyn {

/// The bot's plays of one round.
struct RoundRecord {
    int wins = 0;
    /// The worst of the plays.
    int leastGained = 0;
    int leastGold = 0;
    int longestSeconds = 0;
    /// A seed on which it lost.
    int lostSeed = 0;
    /// In a finale, the wins of those who should have none.
    int miserWins = 0;
    int dawdlerWins = 0;

    void ListFields(Fields& field);
};

/// Has the bot play every round of a restaurant as it is in assets/content, and judges the restaurant by that.
struct ChapterTrial {
    /// The seed is the first of `seeds` in a row.
    Player player;
    int seeds = 5;
    /// Hears of each level as its plays end.
    std::function<void(const LevelData&, const std::vector<RoundRecord>&)> onLevel;

    /// What is wrong, a line each. Errors in the game always count; for the usual player, so does a round that is won
    /// less than four times in five, an upgrade that the gold does not pay for, and a finale that the weak get through.
    /// No app may be alive in the caller.
    std::vector<std::string> Run(const KitchenPlan& plan) const;
};

}  // namespace sizzlyn
