#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "foundation/ui/panels/UIView.h"

namespace sizzlyn {

/// A view that comes and goes as every popup does. A subclass calls `Open` when it is shown and `Close` when it is
/// done; the stack, the animation, double taps, taps before it has settled and the delay are taken care of, all in real
/// time. The popup in front of the others, the one that opened last where its layer allows, is the one that the back
/// key closes, whether or not it is on the stack; those that it covers keep only their dim in view until they are in
/// front again.
class Popup : public UIView {
public:
    static constexpr std::string_view APPEAR = "Appear";
    static constexpr std::string_view DISAPPEAR = "Disappear";
    static constexpr float CLOSE_SECONDS = 0.2f;

    /// The one on the popup's own object, unless set.
    Ref<Animator> animator;

    void OnHide() override { Close(); }
    /// The object of its animation.
    Object* Face() const override;
    void OnCovered(bool covered) override;

    /// True from `Close` until the popup is opened again.
    bool IsClosing() const { return isClosing; }

protected:
    /// A popup that is off the stack does not count in `UIController::StackLenght`.
    enum class Stacking { OnStack, OffStack };

    /// Comes in front of the open popups and goes on the stack, and plays "Appear". Calls off a close that is under
    /// way.
    void Open(Stacking stacking = Stacking::OnStack);

    /// Plays a state by which the popup comes into view, and takes no taps until the popup has settled
    /// (`ShieldUntilSettled`). `Open` plays "Appear" so; a popup that shows itself later, or in another way, plays its
    /// own state through this.
    void PlayOpening(std::string_view state);

    /// Leaves the stack, plays "Disappear", swallows taps meanwhile and then runs `OnClosed`. Answers false if it was
    /// closing already, so `if (Close()) Grant();` grants once.
    bool Close(float seconds = CLOSE_SECONDS);

private:
    /// A popup that stays in its scene overrides this to switch itself off instead.
    virtual void OnClosed() { DestroyObject(); }

    Animator* Player() const;
    void EndClosing();

    Ref<Tween> closeDelay;
    Ref<Object> openingShield;
    Ref<Object> closingShield;
    /// What is out of view while it is covered, with the opacity of each.
    std::vector<std::pair<Ref<Object>, float>> coveredParts;
    bool isClosing = false;
};

}  // namespace sizzlyn
