#pragma once

#include "engine/scene/Component.h"

namespace sizzlyn {

/// The main menu's hint hand.
class InstructionCanvasController final : public Component {
public:
    /// Shows the hand at a world position, under `parent` if there is one.
    void InitUI(Vec2 position, Object* parent) {
        if (parent) Owner().SetParent(*parent);
        Owner().SetPosition({position, 0});
        Owner().SetActive(true);
    }
    void TurnOff() { Owner().SetActive(false); }

private:
    void OnAttach() override { TurnOff(); }
};

}  // namespace sizzlyn
