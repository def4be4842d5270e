/*
 * Passes a component's requests on to the engine's lifecycle, routine scheduler and tween
 * scheduler, naming the component as the owner.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/core/Action.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Lifecycle.h"
#include "engine/tween/TweenScheduler.h"
#include "platform/base/Log.h"

namespace sizzlyn {

void Component::SetEnabled(bool enabled) {
    if (enabled == isEnabled) return;
    isEnabled = enabled;
    // `Refresh` reads the flag to choose between the enable and disable hooks, so it has to be set
    // by now.
    Engine::Get().lifecycle->Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine, WhileOff whileOff) {
    if (IsDestroyed()) return {};
    // A routine that runs on may start on an inactive object. A refused one gives an empty handle,
    // which counts as not running.
    if (whileOff == WhileOff::Ends && !owner->IsActive()) {
        LogFailure(*this, "a new routine", std::logic_error("the object is inactive"));
        return {};
    }
    return Engine::Get().routines->Start(*this, std::move(routine), whileOff);
}

Tween& Component::StartTween(float seconds, Ease ease, std::function<void(float)> apply) {
    return Engine::Get().tweens->Start(*this, seconds, ease, std::move(apply));
}

void Component::StopAllTweens() {
    Engine::Get().tweens->StopAll(*this);
}

Tween& Component::After(float seconds, std::function<void()> call) {
    // The tween changes nothing and serves only as a timer for `call`.
    return StartTween(seconds, Ease::Linear, [](float) {}).Then(std::move(call));
}

void LogFailure(const Component& component, std::string_view activity, const std::exception& failure) {
    Log::Error("{} on {} failed in {}: {}", TypeName(typeid(component)), component.Owner().Path(), activity,
               failure.what());
}

}  // namespace sizzlyn
