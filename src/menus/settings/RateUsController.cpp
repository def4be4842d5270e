/*
 * Runs the rating popup: each tap on a star redraws the row, and continuing stores the choice and
 * branches on it. A full rating opens the store page, while a lower one creates the feedback panel
 * next to the popup. The stored rating also decides whether a later unforced Spawn shows anything.
 */
#include "menus/settings/RateUsController.h"

#include "engine/Host.h"
#include "engine/animation/Animator.h"
#include "foundation/data/FirebaseServiceController.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"

namespace sizzlyn {

void RateUsController::Spawn(bool forceSpawn) {
    if (forceSpawn || Prefs().GetInt(RATING) < BEST_RATING) OnShow();
}

void RateUsController::OnShow() {
    OnClickStar(0);
    Show();
    slidesIn = FirebaseServiceController::GetRateConfig() != "0";
    if (slidesIn) PlayOpening("Appear1");
    PlaySfx(Sounds::POPUP);
}

void RateUsController::OnHide() {
    if (Close() && slidesIn) animator->Play("Disappear1");
}

void RateUsController::OnClickStar(int star) {
    currentStar = star;
    // For star = 3, indices 0, 1 and 2 light up and the others go dark; 0 clears the row.
    for (int index = 0; const auto& lit : stars) lit->SetActive(index++ < star);
    continueBtn->SetActive(star > 0);
}

void RateUsController::OnClickContinue() {
    if (!Close()) return;

    Prefs().SetInt(RATING, currentStar);
    if (currentStar < BEST_RATING) {
        feedBackPanel.Instantiate(*Owner().Parent());
    } else {
        Host().device->OpenUrl(storeUrl);
    }
}

void RateUsController::OnClickOpenStore() {
    Host().device->OpenUrl(storeUrl);
    OnHide();
}

void RateUsController::ShowFeedBack() {
    feedBackPanel.Instantiate(*Owner().Parent());
    After(CLOSE_SECONDS, [this] { OnHide(); });
}

}  // namespace sizzlyn
