#pragma once

#include "engine/scene/Component.h"
#include "play/hints/IdleTimer.h"

namespace sizzlyn {

class GameController;

/// Opens a reminder of how to play, once, when the player has been idle.
class ReadyTavroTutorial final : public Component {
public:
    Ref<GameController> gameController;
    /// The reminder, below this object.
    Ref<Object> readyTavroTutorial;

    /// Shows it unless it has been shown or the level is over, and answers whether it did.
    bool CanShowTut();
    void OnClickReadyTut();

private:
    void OnUpdate() override;

    IdleTimer timer;
    bool isShow = false;
};

}  // namespace sizzlyn
