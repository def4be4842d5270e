#pragma once

#include "engine/ui/HintHand.h"

namespace sizzlyn {

/// The main menu's hint hand.
class InstructionCanvasController final : public Component {
public:
    /// Shows the hand on a point of the target, as fractions of its rectangle from the top left, for as long as the
    /// target is there.
    void InitUI(const Object& target, Vec2 at = Vec2(0.5f)) { Owner().Get<HintHand>()->PointAt(target, at); }
    void TurnOff() { Owner().SetActive(false); }
    bool IsOn() const { return Owner().IsActive(); }

private:
    void OnAttach() override { TurnOff(); }
};

}  // namespace sizzlyn
