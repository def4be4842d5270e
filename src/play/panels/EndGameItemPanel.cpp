/*
 * Grants the free boosters before the offer opens, so that a popup which reads the stock in Init
 * already counts them.
 */
#include "play/panels/EndGameItemPanel.h"

#include "foundation/data/DataController.h"

namespace sizzlyn {

void EndGameItemPanel::Init(int itemId) const {
    if (DataController& data = *DataController::instance; !data.HasClaimFree(itemId)) {
        data.AddItem(itemId, FREE_BOOSTERS);
        data.ClaimFree(itemId);
        data.SaveData(true);
    }
    buyOrWatchPanelPrefab.Instantiate(*gamePlayCanvas).Init(itemId);
}

}  // namespace sizzlyn
