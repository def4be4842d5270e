/*
 * Works out progress from the time left until a deadline and hands the eased share to `apply`, so
 * no running total is kept. A std::exception from a callback stops the tween and is logged.
 */
#include "engine/tween/Tween.h"

#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenScheduler.h"

namespace sizzlyn {

Tween::Tween(Component& owner, float seconds, Ease ease, std::function<void(float)> apply)
    : owner(owner),
      duration(seconds),
      ease(ease),
      apply(std::move(apply)),
      end(Deadline::In(seconds, TimeBase::Game)) {}

Tween& Tween::InRealTime() {
    end = Deadline::In(duration, TimeBase::Real);
    return *this;
}

Tween& Tween::Keyed(std::string_view newKey) {
    // Comes before the key is set, because this tween is already in the scheduler's list and would
    // otherwise stop itself.
    Engine::Get().tweens->StopKeyed(*owner, newKey);
    key = newKey;
    return *this;
}

Tween& Tween::Then(std::function<void()> call) {
    then = std::move(call);
    return *this;
}

bool Tween::IsOver() const {
    return isOver || !IsAlive(owner);
}

void Tween::Advance() {
    try {
        isOver = end.HasPassed();
        if (isOver) {
            apply(1);
            if (then && IsAlive(owner)) then();
        } else {
            // With 0.5 of 2 seconds left, the progress is 1 - 0.5 / 2 = 0.75.
            apply(Eased(ease, 1 - static_cast<float>(end.time - Time::Now(end.base)) / duration));
        }
    } catch (const std::exception& failure) {
        Stop();
        LogFailure(*owner, "a tween", failure);
    }
}

}  // namespace sizzlyn
