/*
 * Shows a sale pack with the time left in its window and grants it when bought. The window's start
 * comes from the preference that SaleRotation writes, and the purchase sets the preference that
 * SaleRotation reads, so the two must agree on their keys.
 */
#include "shop/packs/PackPanelController.h"

#include <fmt/format.h>

#include "engine/Host.h"
#include "engine/scene/Find.h"
#include "engine/text/Localization.h"
#include "engine/widgets/Label.h"
#include "foundation/data/DataController.h"
#include "foundation/data/WallClock.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "shop/Countdown.h"
#include "shop/PurchaseProp.h"
#include "shop/packs/Packs.h"
#include "shop/packs/PacksLogicController.h"
#include "shop/packs/SaleRotation.h"

namespace sizzlyn {

void PackPanelController::OnStart() {
    Open();
    PlaySfx(Sounds::POPUP);
    // Worked out once, outside the routine, because GetPackLifeTime parses the whole catalogue on
    // each call. A start of 1000 and a lifetime of 600 give 1600.
    const double end =
        double{Prefs().GetFloat(SaleRotation::WindowKey(packId))} + IAPPackHelper::GetPackLifeTime(packId);
    countDownText->Owner().SetActive(end > WallClock::Now());
    StartRoutine(Countdown::Every(1, [this, end] {
        countDownText->SetWording([left = Countdown::WithUnits(end - WallClock::Now())] {
            return fmt::format("<color=#005ed2>{}</color> <color=#e42803>{}</color>",
                               TrOr("sale_description", "Sale time left:"), left);
        });
    }));
}

void PackPanelController::OnClickBuy() {
    if (!Close() || !contents.CheckLists()) return;

    // Marks the pack as taken, which removes its slot's cheaper variants from the rotation the
    // next time it is worked out.
    Prefs().SetInt(packId, 1);
    contents.AddWithEffects(Owner());
    contents.Report();
    if (const auto* sales = Find<PacksLogicController>())
        PurchaseProp::ScatterItems(itemPropPrefab, contents.BoosterUnits(), *Owner().Parent(), Position(),
                                   sales->shopBtn->Position());
    DataController::instance->SaveData(true);
}

}  // namespace sizzlyn
