#pragma once

#include "platform/base/Math.h"

namespace sizzlyn {

/// Where in its parent's rectangle an object is fastened, as fractions from the bottom left. When the two corners
/// differ, the object stretches with its parent.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static Anchors At(float x, float y) { return {{x, y}, {x, y}}; }

    static const Anchors CENTRE, LEFT, RIGHT, TOP, BOTTOM, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT, FILL;
};

inline const Anchors Anchors::CENTRE = At(0.5f, 0.5f);
inline const Anchors Anchors::LEFT = At(0, 0.5f);
inline const Anchors Anchors::RIGHT = At(1, 0.5f);
inline const Anchors Anchors::TOP = At(0.5f, 1);
inline const Anchors Anchors::BOTTOM = At(0.5f, 0);
inline const Anchors Anchors::TOP_LEFT = At(0, 1);
inline const Anchors Anchors::TOP_RIGHT = At(1, 1);
inline const Anchors Anchors::BOTTOM_LEFT = At(0, 0);
inline const Anchors Anchors::BOTTOM_RIGHT = At(1, 0);
inline const Anchors Anchors::FILL = {{0, 0}, {1, 1}};

}  // namespace sizzlyn
