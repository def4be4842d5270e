#pragma once

#include <type_traits>

#include "engine/scene/Anchors.h"
#include "platform/base/Math.h"

namespace sizzlyn::Kit {

template <class T>
concept Number = std::is_arithmetic_v<T>;

/// Where the middle of a piece goes and how large it is, in canvas pixels with y up: `{x, y}` or `{x, y, width,
/// height}` from the middle of the parent, or either after an anchor, as in `{Anchors::TOP_RIGHT, -80, -80}`. A piece
/// that is given no size has its natural one. With `Anchors::FILL` the size is added to the parent's.
struct Place {
    Place() = default;
    Place(Anchors anchors) : anchors(anchors) {}
    Place(Vec2 at, Vec2 size = Vec2(0)) : at(at), size(size) {}
    Place(Number auto x, Number auto y) : at(x, y) {}
    Place(Number auto x, Number auto y, Number auto width, Number auto height) : at(x, y), size(width, height) {}
    Place(Anchors anchors, Number auto x, Number auto y) : anchors(anchors), at(x, y) {}
    Place(Anchors anchors, Number auto x, Number auto y, Number auto width, Number auto height)
        : anchors(anchors), at(x, y), size(width, height) {}

    /// The parent's rectangle, less a margin on every side.
    static Place Inside(float margin) { return Inside(margin, margin, margin, margin); }
    static Place Inside(float left, float top, float right, float bottom) {
        return {Anchors::FILL, (left - right) / 2, (bottom - top) / 2, -(left + right), -(top + bottom)};
    }

    /// This place, with `natural` for each side that was not given.
    Place OrSized(Vec2 natural) const {
        Place sized = *this;
        for (const int axis : {0, 1})
            if (size[axis] == 0 && anchors.min[axis] == anchors.max[axis]) sized.size[axis] = natural[axis];
        return sized;
    }

    Anchors anchors;
    Vec2 at{0};
    Vec2 size{0};
};

}  // namespace sizzlyn::Kit
