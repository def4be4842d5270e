#pragma once

#include <span>
#include <string_view>

#include "foundation/data/content/LevelId.h"

namespace sizzlyn {

/// A walk-through that takes the place of the restaurant's own scene the first time that its level is played.
struct TutorialScene {
    LevelId level;
    std::string_view sceneName;

    /// In playing order.
    static std::span<const TutorialScene> All();
    /// Null for a level that has none.
    static const TutorialScene* Of(LevelId level);

    /// Its mark in the save: the digits of 1111, the chapter and the level. Levels 1-13 and 11-3 share theirs, and
    /// saves rely on it.
    int TutorialId() const;
};

}  // namespace sizzlyn
