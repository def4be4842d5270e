#pragma once

namespace sizzlyn {

/// How something that is scrolled along one axis moves: under the finger, gliding on after it, and springing back from
/// beyond its ends. It holds the speed only; the position is its owner's, who may change it at any time.
/// Lengths are canvas pixels.
class ScrollMotion {
public:
    struct Range {
        float min = 0, max = 0;
    };

    /// The position after the finger has moved by `distance`. Beyond the ends it follows ever more reluctantly.
    float Drag(float position, float distance, Range range);
    /// Called for every frame in which the finger is down, to learn its speed.
    void Hold(float seconds);
    /// The position after a frame without the finger.
    float Coast(float position, Range range, float seconds);
    /// Sets off a glide that, left alone, adds `distance` to the way still ahead.
    void Push(float distance);
    void Stop() { *this = {}; }

    /// How far the present glide would go.
    float GlideAhead() const;

private:
    float Glide(float position, float seconds);
    float Spring(float position, float end, float seconds);

    float velocity = 0;
    float draggedThisFrame = 0;
};

}  // namespace sizzlyn
