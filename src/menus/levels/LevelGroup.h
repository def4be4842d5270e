#pragma once

namespace sizzlyn {

/// The levels of a restaurant from the first to the end of one of its groups, and the keys that they have given.
struct LevelGroup {
    int end = 0;
    int keys = 0;

    /// Up to the group in which the highest level that was won lies.
    static LevelGroup Reached(int chapter);
    static LevelGroup UpTo(int chapter, int end);

    bool IsComplete() const { return keys == end; }
    /// The last group is followed by itself.
    int NextEnd(int chapter) const;
};

}  // namespace sizzlyn
