#pragma once

#include "engine/scene/Template.h"
#include "engine/widgets/BitmapImage.h"
#include "sdk/ads/inhouse/FullScreenAd.h"

namespace sizzlyn {

/// A full-screen picture that can be closed after five seconds.
class KroInterstitialAds final : public FullScreenAd {
public:
    Ref<BitmapImage> adsImage;

    static void Spawn(const Template<KroInterstitialAds>& widget, KroAdsData data, std::function<void()> onClose);
    void Init(KroAdsData data, std::function<void()> closed);

private:
    void OnStart() override;
};

}  // namespace sizzlyn
