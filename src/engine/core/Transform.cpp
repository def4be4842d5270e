/*
 * Maps points and rectangles through a scale, a turn and a move, and combines such transforms from
 * parent to child.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <numbers>

namespace sizzlyn {

Vec2 Rotated(Vec2 vector, float degrees) {
    if (degrees == 0) return vector;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians), sin = std::sin(radians);
    return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

Vec2 Transform::Apply(Vec2 point) const {
    return position + Rotated(point * scale, rotation);
}

Rect Transform::Apply(const Rect& rect) const {
    const Vec2 extent = rect.size * scale;
    // The turned sides' extents add up: a 4 by 2 rectangle at 90 degrees spans 0 + 2 by 4 + 0. The
    // absolute values also absorb negative scales.
    const Vec2 bounds = glm::abs(Rotated({extent.x, 0}, rotation)) + glm::abs(Rotated({0, extent.y}, rotation));
    return Rect::Around(Apply(rect.Centre()), bounds);
}

Vec2 Transform::Unapply(Vec2 point) const {
    // What is scaled to nothing has no inside: every point is far from it, yet finite.
    const auto divisor = [](float factor) { return factor == 0 ? 1e-9f : factor; };
    // Undoes the steps of `Apply` in reverse order.
    return Rotated(point - position, -rotation) / Vec2(divisor(scale.x), divisor(scale.y));
}

Transform Transform::operator*(const Transform& child) const {
    // Mirroring one axis reverses the sense of turning, so a child's 30 becomes -30; mirroring
    // both cancels out.
    const bool isMirrored = (scale.x < 0) != (scale.y < 0);
    return {Apply(child.position), scale * child.scale, rotation + (isMirrored ? -child.rotation : child.rotation)};
}

}  // namespace sizzlyn
