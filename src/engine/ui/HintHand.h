#pragma once

#include "engine/scene/Component.h"

namespace sizzlyn {

class PointerTarget;

/// A hand that taps where it stands, to show the player what to press. It is seen only while a tap there would work a
/// control: a control that is hidden, out of the window or under something else takes the hand out of sight with it.
class HintHand final : public Component {
public:
    /// Stands on a point of the target, given as fractions of its rectangle from the top left, until the target is
    /// switched off or destroyed; the hand is then switched off as well.
    void PointAt(const Object& target, Vec2 at = Vec2(0.5f));
    /// Whether the player sees it.
    bool IsShown() const { return Owner().IsActive() && Owner().opacity > 0; }

    /// The control that a tap at that point of the window would work, if any.
    static const PointerTarget* LiveControlAt(Vec2 windowPoint);

private:
    void OnLateUpdate() override;

    Ref<const Object> target;
    Vec2 at{0.5f};
};

}  // namespace sizzlyn
