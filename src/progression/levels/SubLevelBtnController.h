#pragma once

#include <array>
#include <string_view>

#include "engine/draw/Image.h"
#include "engine/scene/Component.h"

namespace sizzlyn {

/// The level card's marker of one of a level's three wins.
class SubLevelBtnController final : public Component {
public:
    /// Still to win, and won.
    std::array<std::string_view, 2> levelBtnSprites;
    Ref<Image> level;
    /// Lies over the empty stars.
    Ref<Object> stars;
    Ref<Object> key;

    void Init(bool isActive, bool isKey) const {
        level->SetArt(levelBtnSprites[isActive ? 1 : 0]);
        stars->SetActive(isActive);
        key->SetActive(isKey);
    }
};

}  // namespace sizzlyn
