/*
 * Works out where scrolled content goes along one axis. While the finger is down, `Drag` moves the
 * content at once and adds up the way it went, and `Hold` turns that sum into a speed. Afterwards
 * `Coast` takes over: within the range it glides on with friction, beyond it the content is sprung
 * back. `velocity`, in pixels per second, carries over between these phases, while the position is
 * passed in and handed back.
 */
#include "engine/widgets/ScrollMotion.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sizzlyn {
namespace {

/// Rates are per second, of an exponential approach.
constexpr float FRICTION = 3.5f;
constexpr float SPRING_RATE = 16;
constexpr float SPEED_TRACKING_RATE = 25;

constexpr float MAX_SPEED = 7000;
constexpr float REST_SPEED = 8;
constexpr float REST_DISTANCE = 0.25f;

/// Just past an end the content follows the finger by this share, which falls to nothing at `MAX_STRETCH`.
constexpr float STRETCH_GIVE = 0.5f;
constexpr float MAX_STRETCH = 220;

// A pull of 440 beyond the end shows as 440 * 0.5 / (1 + 220 / 220) = 110 pixels.
float StretchOf(float pull) {
    return pull * STRETCH_GIVE / (1 + std::abs(pull) * STRETCH_GIVE / MAX_STRETCH);
}

// The inverse of `StretchOf`: 110 gives 220 / (1 - 0.5) = 440. The least slack keeps the divisor
// above zero when the content lies at `MAX_STRETCH` or farther out.
float PullOf(float stretch) {
    constexpr float LEAST_SLACK = 0.01f;
    return stretch / STRETCH_GIVE / std::max(LEAST_SLACK, 1 - std::abs(stretch) / MAX_STRETCH);
}

}  // namespace

float ScrollMotion::Drag(float position, float distance, Range range) {
    const auto bend = [range](float value, auto excess) {
        const float inside = std::clamp(value, range.min, range.max);
        return inside + excess(value - inside);
    };
    // The stretch is undone before the distance is added, so the result depends on the whole pull
    // and not on how many events it came in.
    const float moved = bend(bend(position, PullOf) + distance, StretchOf);
    draggedThisFrame += moved - position;
    return moved;
}

void ScrollMotion::Hold(float seconds) {
    // A frame without length would divide by zero; what was dragged waits for the next one.
    if (seconds <= 0) return;
    const float speed = std::clamp(std::exchange(draggedThisFrame, 0) / seconds, -MAX_SPEED, MAX_SPEED);
    velocity = std::lerp(speed, velocity, std::exp(-SPEED_TRACKING_RATE * seconds));
}

float ScrollMotion::Coast(float position, Range range, float seconds) {
    const float inside = std::clamp(position, range.min, range.max);
    return position == inside ? Glide(position, seconds) : Spring(position, inside, seconds);
}

void ScrollMotion::Push(float distance) {
    // The inverse of `GlideAhead`: 100 pixels more to go take 350 more speed.
    velocity = std::clamp(velocity + distance * FRICTION, -MAX_SPEED, MAX_SPEED);
}

float ScrollMotion::GlideAhead() const {
    return velocity / FRICTION;
}

float ScrollMotion::Glide(float position, float seconds) {
    const float ahead = GlideAhead();
    velocity *= std::exp(-FRICTION * seconds);
    // The way covered is what the way ahead has lost, so the frame rate does not change where a
    // glide ends.
    position += ahead - GlideAhead();
    if (std::abs(velocity) < REST_SPEED) velocity = 0;
    return position;
}

// Critically damped, and solved exactly so that a long frame cannot make it swing.
float ScrollMotion::Spring(float position, float end, float seconds) {
    const float excess = position - end;
    const float slope = velocity + SPRING_RATE * excess;
    const float decay = std::exp(-SPRING_RATE * seconds);
    const float remaining = (excess + slope * seconds) * decay;
    velocity = (velocity - SPRING_RATE * slope * seconds) * decay;
    // Both must be small, since content may also cross the end at speed.
    if (std::abs(remaining) > REST_DISTANCE || std::abs(velocity) > REST_SPEED) return end + remaining;
    velocity = 0;
    return end;
}

}  // namespace sizzlyn
