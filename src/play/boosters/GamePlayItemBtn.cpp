/*
 * Toggles a booster for this pause, keeping the pause panel's list in step with the button's own
 * flag.
 */
#include "play/boosters/GamePlayItemBtn.h"

#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "play/panels/PausePanelController.h"

namespace sizzlyn {

void GamePlayItemBtn::OnEnable() {
    // Cleared before the base class starts refreshing, because IsTicked reads it.
    isActive = false;
    BoosterButton::OnEnable();
}

void GamePlayItemBtn::OnClick() {
    if (IsChosen() || ExplainIfLocked()) return;

    isActive = !isActive && Stock() > 0;
    if (isActive) {
        PlaySfx(Sounds::BOOSTER);
        pausePanel->AddItem(itemId);
    } else {
        if (Stock() <= 0 && onClickBuy) onClickBuy();
        pausePanel->RemoveItem(itemId);
    }
    Refresh();
}

}  // namespace sizzlyn
