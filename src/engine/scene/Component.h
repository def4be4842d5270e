#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace sizzlyn {

/// Whether a routine ends when its object is switched off, or runs on as tweens do. A popup that hides what is behind
/// it switches that off, and a sequence there that must finish, such as a booster's spell, runs on.
enum class WhileOff { Ends, RunsOn };

/// Behaviour on an object. A subclass overrides the hooks that it needs; its routines, tweens and delayed calls die
/// with it.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& Owner() const { return *owner; }
    Vec3 Position() const { return owner->Position(); }
    void DestroyObject() { owner->Destroy(); }
    bool IsDestroyed() const final { return owner->IsDestroyed(); }

    /// A disabled component is not updated, drawn or tapped. Its routines and tweens run on.
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object, and not destroyed.
    bool IsLive() const { return isLive && !IsDestroyed(); }

    /// Runs the routine's first step at once. Unless the routine runs on while it is off, the object must be active.
    /// Either way the routine ends with the component.
    RoutineHandle StartRoutine(Routine routine, WhileOff whileOff = WhileOff::Ends);
    /// Those that run on while the object is off, too.
    void StopAllRoutines() { ++routineEpoch; }

    /// Calls `apply` with `from` at once, then every frame on the way to `to`. Goes on while the object is inactive.
    template <class T, class Apply>
    Tween& StartTween(T from, T to, float seconds, Ease ease, Apply apply) {
        return StartTween(seconds, ease, [from, to, apply = std::move(apply)](float t) {
            apply(t == 1 ? to : T(from + (to - from) * t));
        });
    }
    /// The same from 0 to 1.
    Tween& StartTween(float seconds, Ease ease, std::function<void(float)> apply);
    void StopAllTweens();

    /// A delayed call. Unlike a routine it also runs when the object has been switched off.
    Tween& After(float seconds, std::function<void()> call);

    /// See `sizzlyn::Guard`: `ads.Show(Guard([this] { Grant(); }))`.
    template <class F>
    auto Guard(F callback) const {
        return sizzlyn::Guard(*this, std::move(callback));
    }

private:
    friend class Lifecycle;
    friend class Object;
    friend struct RoutineRun;

    /// The component has just been put on its object, whose scene may be far from built.
    virtual void OnAttach() {}
    /// Once, when the object is first active, after its scene or template has been built whole.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update, and late enough for the creator to have called `Init`.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran.
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    // A component that does not override one of these is asked once, and costs nothing from then on.
    virtual void OnFixedUpdate() { wantsFixedUpdate = false; }
    virtual void OnUpdate() { wantsUpdate = false; }
    /// After routines and tweens: for animation, and for what follows other things about.
    virtual void OnLateUpdate() { wantsLateUpdate = false; }

    Object* owner = nullptr;
    std::uint64_t serial = 0;
    unsigned routineEpoch = 0;
    /// Counts the times that the object has been switched off.
    unsigned switchOffs = 0;
    bool isEnabled = true;
    bool isBeingBuilt = false;
    bool isCreated = false;
    bool isLive = false;
    bool isStarted = false;
    bool wantsFixedUpdate = true;
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
};

void LogFailure(const Component& component, std::string_view activity, const std::exception& failure);

/// Runs a component's code so that an exception ends only that code, and is logged with the object's path.
template <class F>
void RunGuarded(const Component& component, std::string_view activity, F&& code) {
    try {
        std::forward<F>(code)();
    } catch (const std::exception& failure) {
        LogFailure(component, activity, failure);
    }
}

}  // namespace sizzlyn
