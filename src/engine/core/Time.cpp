/*
 * Moves the frame's clocks on and answers the `Time` functions from the current engine's
 * `FrameClock`.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/Engine.h"

namespace sizzlyn {

void FrameClock::Advance(float seconds) {
    ++frame;
    realDelta = seconds;
    // The cap comes before the scale: a 0.5 s hitch at scale 2 gives 0.1 * 2 = 0.2 s of game time.
    gameDelta = std::min(seconds, LONGEST_GAME_FRAME) * scale;
    realTime += realDelta;
    gameTime += gameDelta;
}

bool FrameClock::TakeFixedStep() {
    // Fixed time never overtakes game time: at 0.05 s two steps are granted, and the rest waits.
    if (fixedTime + Time::FIXED_STEP > gameTime) return false;
    fixedTime += Time::FIXED_STEP;
    return true;
}

double Time::Now(TimeBase base) {
    const FrameClock& clock = Engine::Get().clock;
    return base == TimeBase::Game ? clock.gameTime : clock.realTime;
}

float Time::Delta(TimeBase base) {
    const FrameClock& clock = Engine::Get().clock;
    return base == TimeBase::Game ? clock.gameDelta : clock.realDelta;
}

std::uint64_t Time::Frame() {
    return Engine::Get().clock.frame;
}

float Time::Scale() {
    return Engine::Get().clock.scale;
}

void Time::SetScale(float scale) {
    Engine::Get().clock.scale = std::max(scale, 0.0f);
}

}  // namespace sizzlyn
