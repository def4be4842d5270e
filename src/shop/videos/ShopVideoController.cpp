/*
 * Pays a random handful of rubies for a video and shows the shared wait on the tile. OnCreate
 * decides whether to count at all, OnEnable takes the countdown up again, and an earned video
 * restarts it through ResetTime, which the ladder calls too.
 */
#include "shop/videos/ShopVideoController.h"

#include "engine/Host.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/widgets/Label.h"
#include "shop/Countdown.h"
#include "shop/MenuServices.h"
#include "shop/Storefront.h"
#include "shop/ads/AdsController.h"
#include "shop/videos/VideoCoolDown.h"
#include "shop/window/ShopController.h"

namespace sizzlyn {

void ShopVideoController::OnCreate() {
    AdsController& ads = *AdsController::Instance;
    const bool isReady = ads.IsRewardVideoAdsReady() && ads.CanShowAds(adsName);
    SetAvailable(*watchBtn, isReady);
    // With no wait running and no video ready, the tile stays off without a countdown until
    // ResetTime is called.
    isCounting = VideoCoolDown::Count() > 0 || isReady;
}

void ShopVideoController::OnEnable() {
    if (isCounting) RestartCountdown();
}

void ShopVideoController::RestartCountdown() {
    // Without this, each restart would add another countdown beside the old one.
    StopAllRoutines();
    StartRoutine(Countdown::Every(1, [this] { Tick(); }));
}

void ShopVideoController::Tick() const {
    const int duration = VideoCoolDown::Count();
    SetAvailable(*watchBtn, duration <= 0);
    if (duration > 0) {
        // Shows one second less than is left: at 60 it reads 59, and at 1 it reads zero.
        statusText->SetText(Countdown::Clock(duration - 1));
    } else {
        statusText->SetWording([] { return TrOr("shop_watch_video", "Watch"); });
    }
}

void ShopVideoController::OnClickClaim() {
    if (VideoCoolDown::Count() <= 0)
        AdsController::Instance->ShowVideoReward(Guard([this] { OnEarnReward(); }), nullptr);
}

void ShopVideoController::ResetTime() {
    VideoCoolDown::Start(adsName);
    isCounting = true;
    // A tile that is not live waits for OnEnable, which sees isCounting.
    if (IsLive()) RestartCountdown();
}

void ShopVideoController::OnEarnReward() {
    ResetTime();
    AdsController::Instance->OnWatchAdsCompleted(adsName);
    // The upper bound is exclusive, so this gives 2, 3 or 4.
    ShowReward({.ruby = Rng().Range(FEWEST_RUBIES, MOST_RUBIES + 1), .canDouble = true, .adsName = "x2Ruby"});
    if (auto* shop = Owner().GetInParent<ShopController>()) shop->OnHide();
}

}  // namespace sizzlyn
