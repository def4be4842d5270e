#include "sdk/ads/inhouse/KroAdsIcon.h"

#include "engine/Host.h"
#include "engine/input/TapShield.h"
#include "sdk/ads/inhouse/AdInhouseController.h"

namespace sizzlyn {

void KroAdsIcon::OnStart() {
    StartRoutine(ShowAfterDelay());
}

Routine KroAdsIcon::ShowAfterDelay() {
    iconBackground->SetActive(false);
    // It settles from when it is shown.
    ShieldUntilSettled(*iconBackground, TapBlocker::Reach::OwnRect);
    co_await RealSeconds(delay);

    const Ref<AdInhouseController> ads = AdInhouseController::Instance();
    if (ads) adsData = ads->GetAdsData(KroAdsType::Icon);
    if (!adsData) co_return;
    ads->OnShowIconAd([this](const KroAdsData&) { iconBackground->SetActive(LoadPicture(*adsImage)); });
}

void KroAdsIcon::OnClickAds() {
    if (!adsData) return;
    ReportClick();
    Host().device->OpenUrl(adsData->urlRedirect);
}

}  // namespace sizzlyn
