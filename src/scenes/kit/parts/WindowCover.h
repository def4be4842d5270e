#pragma once

#include <algorithm>

#include "engine/draw/Screen.h"
#include "engine/scene/Component.h"

namespace sizzlyn::Kit {

/// Enlarges a backdrop when the window is wider or taller than it was drawn for, so that there are never bars.
class WindowCover final : public Component {
public:
    explicit WindowCover(Vec2 artSize) : artSize(glm::max(artSize, Vec2(1))) {}

private:
    void OnAttach() override { Fit(); }
    void OnLateUpdate() override { Fit(); }

    void Fit() const {
        const Vec2 needed = Screen::VisibleSize() / artSize;
        Owner().zoom = std::max({1.0f, needed.x, needed.y});
    }

    Vec2 artSize;
};

}  // namespace sizzlyn::Kit
