#pragma once

#include "engine/scene/Component.h"
#include "platform/base/Log.h"
#include "sdk/ads/CustomAdsController.h"

namespace sizzlyn {

/// Two demo buttons' worth of ads, which write to the console what a game would act on.
class TestAdsController final : public Component {
public:
    void ShowInterstitial() {
        CustomAdsController::Instance()->ShowInterstitial([] { Log::Info("Ad Interstitial completed"); },
                                                          [] { Log::Info("Ad Interstitial closed"); });
    }

    void ShowVideoAds() {
        CustomAdsController::Instance()->ShowVideoAds([] { Log::Info("User nhan thuong"); },
                                                      [] { Log::Info("Video Ad closed"); });
    }
};

}  // namespace sizzlyn
