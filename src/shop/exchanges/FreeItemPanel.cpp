/*
 * Shows a gift of one booster and credits it as the panel closes. Init remembers the item id and
 * fills the widgets; claiming and hiding both end in the same handler, which stores the boosters,
 * records the claim and saves.
 */
#include "shop/exchanges/FreeItemPanel.h"

#include <string_view>

#include "engine/core/Time.h"
#include "engine/draw/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/data/DataController.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Icons.h"
#include "foundation/ui/Sounds.h"
#include "play/panels/EndGameItemPanel.h"
#include "shop/exchanges/ContinueTerms.h"

namespace sizzlyn {

void FreeItemPanel::Init(int id) {
    itemId = id;
    Time::SetScale(0);
    Open();
    PlaySfx(Sounds::POPUP);
    // An id without terms leaves the label and icon as they were, though the panel still opens.
    if (const auto terms = ContinueTerms::Of(id); !terms.description.empty()) {
        description->SetKey(terms.description, terms.amount);
        itemIcon->SetArt(Icons::OfItem(id));
    }
}

void FreeItemPanel::OnClickClaimFreeItem() {
    // A refused Close ends the call here, so the boosters are added once even if a claim and a
    // hide both arrive.
    if (!Close()) return;

    DataController& data = *DataController::instance;
    data.AddItem(itemId, EndGameItemPanel::FREE_BOOSTERS);
    data.ClaimFree(itemId);
    data.SaveData(true);
}

}  // namespace sizzlyn
