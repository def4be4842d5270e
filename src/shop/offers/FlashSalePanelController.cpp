/*
 * Opens a flash sale and settles it as bought or declined. Either way a successful Close lets the
 * outcome through once, and the outcome stores how long the next sale must wait.
 */
#include "shop/offers/FlashSalePanelController.h"

#include <cstddef>
#include <vector>

#include "engine/Host.h"
#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "shop/MenuServices.h"
#include "shop/PurchaseProp.h"
#include "shop/offers/FlashSaleController.h"

namespace sizzlyn {

void FlashSalePanelController::OnStart() {
    Open();
    PlaySfx(Sounds::POPUP);
}

void FlashSalePanelController::OnHide() {
    // With a callback waiting, the panel closes in zero time so that whatever follows is not held
    // up.
    if (!Close(callBack ? 0 : CLOSE_SECONDS)) return;

    OnHideQuitPanel();
    Prefs().SetFloat(FlashSaleController::WAIT_TIME, WAIT_AFTER_DECLINING);
    if (callBack) callBack();
}

void FlashSalePanelController::OnClickBuy() {
    // Contents that fail their check are never granted; the click then counts as declining, with
    // the longer wait.
    if (!contents.CheckLists()) return OnHide();
    if (!Close()) return;

    Prefs().SetInt(packId, 1);
    Prefs().SetFloat(FlashSaleController::WAIT_TIME, WAIT_AFTER_BUYING);
    contents.AddWithEffects(Owner());
    contents.Report();
    FlyBoosters();
    DataController::instance->AddIapDaily(packValue);
    DataController::instance->SaveData(true);
}

void FlashSalePanelController::FlyBoosters() const {
    auto* menu = Find<IMainMenu>();
    // Levels have no main menu to fly to, so the boosters are granted there without this effect.
    if (!menu) return;

    menu->_IncreaseItem(Owner());
    const std::vector<int> units = contents.BoosterUnits();
    std::vector<int> everyOther;
    // Only the units at odd positions fly: five units send those at 1 and 3, and a single unit
    // sends none.
    for (std::size_t i = 1; i < units.size(); i += 2) everyOther.push_back(units[i]);
    PurchaseProp::ScatterItems(itemPropPrefab, everyOther, *Owner().Parent(), Position(), menu->ShopIcon().Position());
}

}  // namespace sizzlyn
