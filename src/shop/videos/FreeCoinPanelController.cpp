/*
 * Offers gold for a video and pays it only after the popup has closed. OnEarnReward begins the
 * close and sets isEarned, which OnClosed reads before it destroys the object.
 */
#include "shop/videos/FreeCoinPanelController.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "shop/MenuServices.h"
#include "shop/Storefront.h"
#include "shop/ads/AdsController.h"

namespace sizzlyn {

void FreeCoinPanelController::Init(int rewardAmount) {
    rewardGoldAmount = rewardAmount;
    amountText->SetText(fmt::format("+{}", rewardAmount));
    PlaySfx(Sounds::POPUP);
    Open();
}

void FreeCoinPanelController::OnClickClaim() {
    AdsController::Instance->ShowVideoReward(Guard([this] { OnEarnReward(); }), nullptr);
    SetAvailable(*videoRewardBtn, false);
}

void FreeCoinPanelController::OnEarnReward() {
    // Close answers false when it is refused, and then nothing is marked as earned or reported.
    if (!Close()) return;

    isEarned = true;
    AdsController::Instance->OnWatchAdsCompleted(ADS_NAME);
}

void FreeCoinPanelController::OnClosed() {
    if (isEarned) ShowReward({.gold = rewardGoldAmount});
    DestroyObject();
}

}  // namespace sizzlyn
