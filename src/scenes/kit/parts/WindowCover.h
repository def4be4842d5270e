#pragma once

#include <algorithm>

#include "engine/draw/Screen.h"
#include "engine/scene/Component.h"

namespace sizzlyn::Kit {

/// Enlarges a backdrop when the window is wider or taller than it was drawn for, so that there are never bars. A band
/// such as a counter, which spans the window only from side to side, follows the width alone; it grows about its
/// pivot, so the edge that things stand on stays where it is.
class WindowCover final : public Component {
public:
    explicit WindowCover(Vec2 artSize, bool coversHeight = true)
        : artSize(glm::max(artSize, Vec2(1))), coversHeight(coversHeight) {}

private:
    void OnAttach() override { Fit(); }
    void OnLateUpdate() override { Fit(); }

    void Fit() const {
        const Vec2 needed = Screen::VisibleSize() / artSize;
        Owner().zoom = std::max({1.0f, needed.x, coversHeight ? needed.y : 0});
    }

    Vec2 artSize;
    bool coversHeight;
};

}  // namespace sizzlyn::Kit
