#pragma once

#include "platform/base/Math.h"

namespace sizzlyn {

/// Scales, then turns, then moves. It cannot shear: a turned child of an unevenly scaled parent stays a rectangle.
struct Transform {
    Vec2 position{0};
    Vec2 scale{1};
    float rotation = 0;  ///< Degrees, from +x towards +y.

    Vec2 Apply(Vec2 point) const;
    /// The smallest upright rectangle around the transformed one.
    Rect Apply(const Rect& rect) const;
    Vec2 Unapply(Vec2 point) const;
    /// The transform of `child` within this one.
    Transform operator*(const Transform& child) const;
};

/// What an animation adds to a resting transform.
struct Pose {
    Transform offset;
    float alpha = 1;

    Transform AppliedTo(const Transform& rest) const {
        return {rest.position + offset.position, rest.scale * offset.scale, rest.rotation + offset.rotation};
    }
};

Vec2 Rotated(Vec2 vector, float degrees);

}  // namespace sizzlyn
