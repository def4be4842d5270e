#pragma once

#include <vector>

namespace sizzlyn {

inline constexpr int LEVELS_PER_ROW = 3;

/// One row of a level list. The key box takes the first place that has no level.
struct LevelRow {
    std::vector<int> levels;
    bool hasBox = false;

    bool operator==(const LevelRow&) const = default;
};

/// The rows of levels 1 to `lastLevel`. A box after a full row gets a row of its own.
inline std::vector<LevelRow> LevelRowsUpTo(int lastLevel, bool hasBox) {
    std::vector<LevelRow> rows;
    const int places = lastLevel + (hasBox ? 1 : 0);
    for (int place = 1; place <= places; ++place) {
        if (place % LEVELS_PER_ROW == 1) rows.emplace_back();
        if (place <= lastLevel) {
            rows.back().levels.push_back(place);
        } else {
            rows.back().hasBox = true;
        }
    }
    return rows;
}

}  // namespace sizzlyn
