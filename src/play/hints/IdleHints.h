#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "play/hints/HintChoice.h"
#include "play/hints/IdleTimer.h"

namespace sizzlyn {

class GameController;
class InstructionController;

/// In the first restaurants, points the hand at the next useful tap when the player has been idle. Any touch hides it.
class IdleHints final : public Component {
public:
    static constexpr int LAST_HELPED_CHAPTER = 4;

    Ref<GameController> gameController;
    Ref<InstructionController> instructionController;

private:
    void OnStart() override;
    void OnUpdate() override { ShowHand(); }
    void ShowHand();
    bool CanEnableInstructionHand();

    IdleTimer timer;
    /// Looked up when first needed, by when the kitchen has settled on its layout.
    std::optional<KitchenStations> kitchen;
    /// Kept so that an idle frame allocates nothing.
    std::vector<const FoodBaseAsset*> orders;
};

}  // namespace sizzlyn
