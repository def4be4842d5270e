#include "sdk/ads/inhouse/KroAdsIcon.h"

#include "engine/Host.h"
#include "sdk/ads/inhouse/AdInhouseController.h"

namespace sizzlyn {

void KroAdsIcon::OnStart() {
    StartRoutine(ShowAfterDelay());
}

Routine KroAdsIcon::ShowAfterDelay() {
    iconBackground->SetActive(false);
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
