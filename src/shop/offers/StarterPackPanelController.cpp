/*
 * Runs one window's panel of the starter pack, from a countdown that is refreshed each second to
 * one of two ways out. OnHide declines the pack and OnClickBuy passes the purchase to the
 * StarterPackController. Either handler stops at once if Close returns false.
 */
#include "shop/offers/StarterPackPanelController.h"

#include "engine/scene/Find.h"
#include "engine/text/Localization.h"
#include "engine/widgets/Label.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/WallClock.h"
#include "shop/Countdown.h"
#include "shop/MenuServices.h"

namespace sizzlyn {
namespace {

constexpr float CLOSING_SECONDS = 0.3f;

}  // namespace

void StarterPackPanelController::OnStart() {
    Open();
    const double end = StarterPackController::EndOf(window);
    countDownText->Owner().SetActive(end > WallClock::Now());
    StartRoutine(Countdown::Every(1, [this, end] {
        countDownText->SetWording([left = Countdown::ShortClock(end - WallClock::Now())] {
            return TrOr("sale_description", "Sale time left: ") + left;
        });
    }));
}

void StarterPackPanelController::OnHide() {
    // A waiting callback makes the panel close in 0 seconds instead of 0.3. It runs last, after
    // the menu and the starter pack's icon have been brought up to date.
    if (!Close(callBack ? 0 : CLOSING_SECONDS)) return;

    if (auto* menu = Find<IMainMenu>(); menu && LevelDataController::instance->lastestPassedLevel)
        menu->DisplayMenuPanel();
    starterPack->CalculateTimeAndDisplay();
    if (callBack) callBack();
}

void StarterPackPanelController::OnClickBuy() {
    if (Close(CLOSING_SECONDS)) starterPack->OnClickBuyPack();
}

}  // namespace sizzlyn
