#pragma once

#include "engine/scene/Component.h"
#include "menus/hub/InstructionCanvasController.h"

namespace sizzlyn {

class MainMenuController;

/// Points at the next useful button when the player has touched nothing for a while.
class MenuHint final : public Component {
public:
    static constexpr double IDLE_SECONDS = 6;

    Ref<MainMenuController> menu;
    Ref<InstructionCanvasController> instructionController;

    /// At once, and until the next touch.
    void PointAtFirstRestaurant();

private:
    void OnCreate() override { instructionTime = Time::Now(); }
    void OnUpdate() override;
    void GiveHint();

    double instructionTime = 0;
    bool canInstruction = true;
};

}  // namespace sizzlyn
