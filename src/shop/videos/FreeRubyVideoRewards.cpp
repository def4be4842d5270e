/*
 * Hides the menu's button until enough levels are won, and opens a new ladder popup at each tap.
 */
#include "shop/videos/FreeRubyVideoRewards.h"

#include "engine/Host.h"
#include "shop/Storefront.h"
#include "shop/ads/AdsController.h"
#include "shop/videos/AdsRewardController.h"
#include "shop/videos/VideoCoolDown.h"

namespace sizzlyn {

void FreeRubyVideoRewards::OnStart() {
    RewardCheck();
    Owner().SetActive(HasWon(AdsController::VIDEOS_BEGIN_AFTER));
}

void FreeRubyVideoRewards::RewardCheck() const {
    // An open ladder repeats this check every second, so the badge follows the wait and the
    // connection.
    notification->SetActive(VideoCoolDown::Count() <= 0 && Host().device->IsOnline());
}

void FreeRubyVideoRewards::OnClickShowAdsPanel() const {
    adsRewardPanel.Instantiate(PopupCanvas());
}

}  // namespace sizzlyn
