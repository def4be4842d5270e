#include "engine/input/TapShield.h"

#include <algorithm>
#include <limits>

#include "engine/animation/Animator.h"
#include "engine/routine/Routine.h"

namespace sizzlyn {
namespace {

/// The longest that an animation on the object or below it has still to run.
float OpeningSeconds(const Object& object) {
    float longest = 0;
    for (const auto& component : object.Components())
        if (const auto* animator = dynamic_cast<const Animator*>(component.get()); animator && animator->IsLive())
            longest = std::max(longest, animator->SecondsLeft());
    for (const auto& child : object.Children())
        if (child->IsSearched(Search::ActiveOnly)) longest = std::max(longest, OpeningSeconds(*child));
    return longest;
}

/// Lifts the shield that it is on once its surface has settled. It counts from the frame after the one on which the
/// surface was first drawn, however long that took: a press made meanwhile was made before the player could see it.
class SettleTimer final : public Component {
    void OnStart() override { StartRoutine(Lift(), WhileOff::RunsOn); }

    Routine Lift() {
        co_await NextFrame();
        // By now everything that was made or shown with the surface has begun its animation.
        Owner().DestroyAfter(std::max(SETTLE_SECONDS, OpeningSeconds(*Owner().Parent())), TimeBase::Real);
    }
};

}  // namespace

Ref<Object> ShieldTaps(Object& surface, TapBlocker::Reach reach) {
    Object& shield = surface.AddChild("TapShield");
    shield.layer = std::numeric_limits<int>::max();
    shield.anchors = Anchors::FILL;
    shield.Add<TapBlocker>(reach);
    return shield;
}

Ref<Object> ShieldUntilSettled(Object& surface, TapBlocker::Reach reach) {
    const Ref<Object> shield = ShieldTaps(surface, reach);
    shield->Add<SettleTimer>();
    return shield;
}

}  // namespace sizzlyn
