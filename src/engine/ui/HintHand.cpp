/*
 * Moves the hand to its target after each update, then looks up what a tap at its tip would reach
 * and shows or hides it accordingly.
 */
#include "engine/ui/HintHand.h"

#include "engine/draw/Placement.h"
#include "engine/draw/Screen.h"
#include "engine/input/InputRouter.h"

namespace sizzlyn {

void HintHand::PointAt(const Object& newTarget, Vec2 point) {
    target = newTarget;
    at = point;
    Owner().SetActive(true);
    // Places the hand at once, so it does not spend a frame at its old spot.
    OnLateUpdate();
}

const PointerTarget* HintHand::LiveControlAt(Vec2 windowPoint) {
    if (!Rect{Vec2(0), Screen::Size()}.Contains(windowPoint)) return nullptr;
    const PointerTarget* control = InputRouter::TargetAt(windowPoint);
    // What only swallows taps or takes drags, such as a popup's dim or a scrolling map, is no control to press.
    return control && control->IsInteractable() && !control->ActionName().empty() ? control : nullptr;
}

void HintHand::OnLateUpdate() {
    if (target) {
        if (target->IsDestroyed() || !target->IsActive()) {
            target = nullptr;
            Owner().SetActive(false);
            return;
        }
        const Rect rect = WindowRectOf(*target);
        const Vec2 wanted = Placement::Of(*Owner().Parent()).toWindow.Unapply(rect.min + rect.size * at);
        // Adds the difference instead of assigning the point, which keeps whatever offset the
        // local transform has beyond `localPosition`.
        Owner().localPosition += Vec3(wanted - Owner().LocalTransform().position, 0);
    }
    const Vec2 tip = Placement::Of(Owner()).toWindow.Apply(Vec2(0));
    // Hidden by opacity, so the object stays active and the hand can reappear.
    Owner().opacity = LiveControlAt(tip) ? 1.0f : 0.0f;
}

}  // namespace sizzlyn
