/*
 * Finds where the groups of a restaurant's levels end and counts the keys granted up to there.
 */
#include "menus/levels/LevelGroup.h"

#include <algorithm>

#include "foundation/data/DataController.h"

namespace sizzlyn {
namespace {

int EndOfGroupWith(int chapter, int level) {
    const std::vector<int>& ends = DataController::instance->GetLevelProgressUnlock(chapter);
    if (ends.empty()) return 0;
    // The ends must ascend: with 5 and 12, level 5 gives 5, level 6 gives 12, and 13, past them
    // all, gives 12 again.
    const auto end = std::ranges::lower_bound(ends, level);
    return end == ends.end() ? ends.back() : *end;
}

}  // namespace

LevelGroup LevelGroup::Reached(int chapter) {
    return UpTo(chapter, EndOfGroupWith(chapter, DataController::instance->GetHighestLevel(chapter)));
}

LevelGroup LevelGroup::UpTo(int chapter, int end) {
    LevelGroup group{.end = end};
    for (int level = 1; level <= end; ++level)
        group.keys += DataController::instance->IsKeyGranted(chapter, level) ? 1 : 0;
    return group;
}

int LevelGroup::NextEnd(int chapter) const {
    return EndOfGroupWith(chapter, end + 1);
}

}  // namespace sizzlyn
