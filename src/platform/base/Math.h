#pragma once

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace sizzlyn {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Size2i = glm::ivec2;

/// The value `t` of the way from `from` to `to`, with `t` held to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

/// A step of at most `distance` along the straight line to `target`, never past it.
inline Vec3 MoveTowards(Vec3 from, Vec3 target, float distance) {
    const float remaining = glm::distance(from, target);
    return remaining <= distance ? target : from + (target - from) * (distance / remaining);
}

/// An axis-aligned rectangle. `min` is the corner with the smaller coordinates, whichever way y runs.
struct Rect {
    Vec2 min;
    Vec2 size;

    static Rect Around(Vec2 centre, Vec2 extent) { return {centre - extent * 0.5f, extent}; }
    static Rect Between(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::abs(b - a)}; }

    Vec2 Max() const { return min + size; }
    Vec2 Centre() const { return min + size * 0.5f; }
    bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= Max().x && p.y <= Max().y; }
    /// Corner by corner, so that rounding cannot make a rectangle that lies within count as outside.
    bool Contains(const Rect& other) const { return Contains(other.min) && Contains(other.Max()); }
    /// Larger by `by` on every side.
    Rect Grown(float by) const { return {min - by, size + 2 * by}; }

    Rect Intersection(const Rect& other) const {
        const Vec2 corner = glm::max(min, other.min);
        return {corner, glm::max(glm::min(Max(), other.Max()) - corner, Vec2(0))};
    }

    Rect Union(const Rect& other) const {
        if (IsEmpty()) return other;
        if (other.IsEmpty()) return *this;
        return Between(glm::min(min, other.min), glm::max(Max(), other.Max()));
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace sizzlyn
