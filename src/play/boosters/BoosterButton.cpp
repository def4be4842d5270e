/*
 * Redraws a booster's button from the saved data and the level's choices, again and again while
 * the button is in use, so a change of stock or choice needs no signal to reach it. The subclass
 * decides through IsTicked what counts as ticked, and the rest of the picture follows from that.
 */
#include "play/boosters/BoosterButton.h"

#include "foundation/data/DataController.h"
#include "foundation/data/LevelDataController.h"
#include "play/boosters/ItemMessagePanel.h"
#include "play/boosters/StockBadge.h"

namespace sizzlyn {

void BoosterButton::OnEnable() {
    StartRoutine(KeepFresh());
}

Routine BoosterButton::KeepFresh() const {
    while (true) {
        Refresh();
        // Real time keeps the button fresh while the game's time scale is 0.
        co_await RealSeconds(0.1);
    }
}

void BoosterButton::Refresh() const {
    const bool isTicked = IsTicked();
    // The tick wins over the padlock: a booster that is ticked though not unlocked is drawn as
    // chosen.
    const bool isLocked = !IsUnlocked() && !isTicked;
    picture->isGrey = isLocked;
    padlock->SetActive(isLocked);
    tick->SetActive(isTicked);
    boostSelected->SetActive(isTicked);

    const bool isOnOffer = !isLocked && !isTicked;
    recommendTag->SetActive(isOnOffer && LevelDataController::instance->GetRecommendItemId() == itemId);
    isOnOffer ? stockBadge->Show(Stock()) : stockBadge->Hide();
}

int BoosterButton::Stock() const {
    return DataController::instance->GetItemQuantity(itemId);
}

bool BoosterButton::IsUnlocked() const {
    return DataController::instance->IsItemUnlocked(itemId);
}

bool BoosterButton::IsChosen() const {
    return LevelDataController::instance->CheckItemActive(itemId);
}

bool BoosterButton::ExplainIfLocked() const {
    if (IsUnlocked()) return false;
    ItemMessagePanel::Tell(DataController::instance->GetItemUnlockMessage(itemId));
    return true;
}

}  // namespace sizzlyn
