#pragma once

#include <cstdint>

namespace sizzlyn {

/// Game time follows the time scale and stands still in a frozen game; real time does not.
enum class TimeBase { Game, Real };

/// The frame's clocks, in seconds since launch. The wall clock is `Host().clock`.
namespace Time {

inline constexpr float FIXED_STEP = 0.02f;

double Now(TimeBase base = TimeBase::Game);
float Delta(TimeBase base = TimeBase::Game);
std::uint64_t Frame();

float Scale();
/// Takes effect from the next frame.
void SetScale(float scale);

}  // namespace Time

/// A moment to wait for.
struct Deadline {
    double time = 0;
    TimeBase base = TimeBase::Game;

    static Deadline In(double seconds, TimeBase base) { return {Time::Now(base) + seconds, base}; }

    /// Forgives rounding, so that thirty frames of 1/60 s make half a second.
    bool HasPassed() const { return Time::Now(base) >= time - 1e-5; }
};

/// The state behind `Time`, advanced by the engine.
struct FrameClock {
    /// After a hitch the game runs slow for a frame rather than skip what the player should have seen.
    static constexpr float LONGEST_GAME_FRAME = 0.1f;

    double gameTime = 0, realTime = 0, fixedTime = 0;
    float gameDelta = 0, realDelta = 0, scale = 1;
    std::uint64_t frame = 0;

    void Advance(float seconds);
    /// True, and consumes it, while a whole fixed step of game time is owed.
    bool TakeFixedStep();
};

}  // namespace sizzlyn
