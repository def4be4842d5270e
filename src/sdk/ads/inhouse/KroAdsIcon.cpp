/*
 * Brings up an icon after a delay, if a creative can be had and its picture loads. `isShown`
 * records that success, and `OnEnable` relies on it to renew the shield only for an icon that is
 * up.
 */
#include "sdk/ads/inhouse/KroAdsIcon.h"

#include "engine/Host.h"
#include "engine/input/TapShield.h"
#include "sdk/ads/inhouse/AdInhouseController.h"

namespace sizzlyn {

void KroAdsIcon::OnStart() {
    StartRoutine(ShowAfterDelay());
}

void KroAdsIcon::OnEnable() {
    if (isShown) Shield();
}

Routine KroAdsIcon::ShowAfterDelay() {
    iconBackground->SetActive(false);
    co_await RealSeconds(delay);

    const Ref<AdInhouseController> ads = AdInhouseController::Instance();
    if (ads) adsData = ads->GetAdsData(KroAdsType::Icon);
    // `adsData` is filled only through `ads`, so this also stops when there is no controller.
    if (!adsData) co_return;
    ads->OnShowIconAd([this](const KroAdsData&) {
        isShown = LoadPicture(*adsImage);
        if (isShown) Shield();
        iconBackground->SetActive(isShown);
    });
}

void KroAdsIcon::Shield() {
    // The old shield goes first, so that repeated enabling does not pile them up.
    if (shield) shield->Destroy();
    // It settles from when it is shown.
    shield = ShieldUntilSettled(*iconBackground, TapBlocker::Reach::OwnRect);
}

void KroAdsIcon::OnClickAds() {
    if (!adsData) return;
    ReportClick();
    Host().device->OpenUrl(adsData->urlRedirect);
}

}  // namespace sizzlyn
