/*
 * Reports a widget's first tap and reads its picture from disk. Both methods dereference
 * `adsData`, so a subclass must have set it before calling either.
 */
#include "sdk/ads/inhouse/AdWidget.h"

#include <utility>

#include "engine/widgets/BitmapImage.h"
#include "sdk/ads/KroAds.h"

namespace sizzlyn {

void AdWidget::ReportClick() {
    if (std::exchange(shouldUpdateAdsStatus, true)) return;
    KroAds::ActionAds(ActionAdsData::AdsActionType::Click, adsData->type, adsData->id);
}

bool AdWidget::LoadPicture(BitmapImage& image) const {
    const std::optional<std::string> bytes = Files::Read(adsData->GetAdsPath());
    return bytes && image.Load(*bytes);
}

}  // namespace sizzlyn
