#pragma once

#include <vector>

namespace sizzlyn {

/// How the last level went, for the offers that react to it. Never saved.
struct PlayedLevelData {
    int chapter = 0;
    int id = 0;
    /// 1 won, 0 lost.
    int result = 0;
    /// The booster that would have saved the level, or 0.
    int loseType = 0;
    std::vector<int> UsedBoosterList;
};

}  // namespace sizzlyn
