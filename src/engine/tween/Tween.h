#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

namespace sizzlyn {

class Component;

/// A value on its way from 0 to 1, made by `Component::StartTween`. Keep a `Ref` to stop it later.
class Tween : public Tracked {
public:
    Tween(Component& owner, float seconds, Ease ease, std::function<void(float)> apply);

    /// Runs on while the game is frozen.
    Tween& InRealTime();
    /// Stops the owner's other tweens of that key. Tweens of different owners never replace one another.
    Tween& Keyed(std::string_view newKey);
    /// Called after the last step, unless the tween was stopped.
    Tween& Then(std::function<void()> call);
    void Stop() { isOver = true; }

private:
    friend class TweenScheduler;

    bool IsOver() const;
    void Advance();

    Ref<Component> owner;
    float duration;
    Ease ease;
    std::function<void(float)> apply;
    std::function<void()> then;
    std::string key;
    Deadline end;
    bool isOver = false;
};

}  // namespace sizzlyn
