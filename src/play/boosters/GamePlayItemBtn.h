#pragma once

#include "play/boosters/BoosterButton.h"

namespace sizzlyn {

class PausePanelController;

/// A booster's switch in the pause panel. One that is active already stays ticked.
class GamePlayItemBtn final : public BoosterButton {
public:
    Ref<PausePanelController> pausePanel;

    void OnClick();

private:
    void OnEnable() override;
    bool IsTicked() const override { return isActive || IsChosen(); }

    /// Switched on during this pause.
    bool isActive = false;
};

}  // namespace sizzlyn
