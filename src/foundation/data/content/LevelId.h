#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace sizzlyn {

/// The number of main restaurants; their chapters run from 1.
inline constexpr int MAX_RESTAURANT = 17;
inline constexpr int FIRST_EVENT_CHAPTER = 51;
inline constexpr int LAST_EVENT_CHAPTER = 52;

constexpr bool IsEventChapter(int chapter) {
    return chapter >= FIRST_EVENT_CHAPTER;
}

/// Names a level without loading it.
struct LevelId {
    int chapter = 0;
    int id = 0;

    /// The name of the level's table: "level_2_13".
    std::string TableKey() const;
    static std::optional<LevelId> FromTableKey(std::string_view key);

    auto operator<=>(const LevelId&) const = default;
};

}  // namespace sizzlyn
