/*
 * Turns a press and its release into signals, and runs the bound actions if the release was a tap
 * and the button is still interactable.
 */
#include "engine/ui/Button.h"

namespace sizzlyn {

void Button::Bind(Action action) {
    if (action.run) actions.push_back(std::move(action));
}

Rect Button::LocalArea() const {
    const Rect rect = Owner().LocalRect();
    return Rect::Around(rect.Centre(), glm::max(rect.size, Vec2(SMALLEST_SIDE * Owner().PixelSize())));
}

void Button::OnPress(const Pointer&) {
    isHeld = interactable;
    if (isHeld) onPress.Emit();
}

void Button::OnRelease(const Pointer&, bool isTap) {
    // A press that was refused never set `isHeld`, so its release stays silent too.
    if (!std::exchange(isHeld, false)) return;
    onRelease.Emit();
    if (!isTap || !interactable) return;

    onClick.Emit();
    // A copy, because an action may bind the button anew.
    for (const Action& action : std::vector(actions)) action.run();
}

}  // namespace sizzlyn
