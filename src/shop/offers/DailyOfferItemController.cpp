/*
 * Sets up one of the two packs inside the daily panel and handles its purchase. Init must run
 * before a click, since the index it stores selects the preference that both reads and marks the
 * pack as taken.
 */
#include "shop/offers/DailyOfferItemController.h"

#include "engine/Host.h"
#include "engine/draw/Image.h"
#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "shop/MenuServices.h"
#include "shop/offers/DailyOfferController.h"
#include "shop/offers/DailyOfferPanelController.h"

namespace sizzlyn {

void DailyOfferItemController::Init(int indexPack) {
    rankValue = indexPack;
    // The checked access throws for an index other than 0 or 1.
    iconPack->SetArt(iconPackSprites.at(indexPack));
    ribbon->SetActive(indexPack == 1);
    blur->SetActive(IsTaken());
}

bool DailyOfferItemController::IsTaken() const {
    return Prefs().GetInt(DailyOfferController::PACK_TAKEN[rankValue]) == 1;
}

void DailyOfferItemController::OnClickBuyDailyOffer() const {
    const Ref<DailyOfferPanelController> panel = Owner().GetInParent<DailyOfferPanelController>();
    if (IsTaken() || panel->IsClosing()) return;

    Prefs().SetInt(DailyOfferController::PACK_TAKEN[rankValue], 1);
    if (auto* energy = Find<IEnergyLoop>()) energy->StopEnergyLoop();
    contents.AddWithEffects(iconPack->Owner());
    DataController::instance->AddIapDaily(packValue);
    contents.Report();
    blur->SetActive(true);
    // Closing comes after the preference is set, because the panel's OnHide has the menu button
    // re-evaluate what is still left today.
    panel->OnHide();
}

}  // namespace sizzlyn
