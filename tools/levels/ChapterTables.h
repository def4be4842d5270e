#pragma once

#include <vector>

#include "foundation/data/content/LevelData.h"
#include "foundation/data/content/RestaurantData.h"
#include "tools/levels/Course.h"

namespace sizzlyn {

/// All of one restaurant's files in assets/content.
struct ChapterTables {
    RestaurantData restaurant;
    /// Level 1 first.
    std::vector<LevelData> levels;

    /// From the plan alone, without a play.
    static ChapterTables Draft(const Course& course);
    /// These two throw when a file cannot be read or written.
    static ChapterTables Read(int chapter);
    void Write() const;
};

}  // namespace sizzlyn
