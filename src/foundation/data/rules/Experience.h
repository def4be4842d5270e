#pragma once

namespace sizzlyn {

/// Where a number of experience points puts the player.
struct Experience {
    static constexpr int BASE_LEVEL_TIER1 = 350;
    static constexpr int BASE_LEVEL_INCREASE_TIER1 = 10;
    static constexpr int BASE_LEVEL_TIER2 = 2051;
    static constexpr int BASE_LEVEL_INCREASE_TIER2 = 115;
    static constexpr int FIRST_TIER2_LEVEL = 10;

    int level = 1;
    /// The points gathered since the level was reached.
    int gathered = 0;

    static constexpr Experience Of(int xp) {
        Experience at{.gathered = xp};
        for (; at.gathered >= at.StepCost(); ++at.level) at.gathered -= at.StepCost();
        return at;
    }

    /// The points from this level to the next.
    constexpr int StepCost() const {
        if (level < FIRST_TIER2_LEVEL) return BASE_LEVEL_TIER1 + BASE_LEVEL_INCREASE_TIER1 * (level - 1);
        return BASE_LEVEL_TIER2 + BASE_LEVEL_INCREASE_TIER2 * (level - FIRST_TIER2_LEVEL);
    }
};

}  // namespace sizzlyn
