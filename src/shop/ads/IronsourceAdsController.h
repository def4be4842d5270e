#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "platform/ads/AdMediation.h"
#include "sdk/ads/IAdsInterface.h"

namespace sizzlyn {

struct AdImpression;

/// Makes the ad-mediation service one of the router's sources, and reports what its ads earn. It belongs below the ads
/// manager's object.
class IronsourceAdsController final : public Component,
                                      public Singleton<IronsourceAdsController>,
                                      public IAdsInterface {
public:
    /// Each keeps the player's consent in a place of its own.
    enum class System { Android, Ios, Other };

    static constexpr float START_DELAY = 10;
    static constexpr float POLL_SECONDS = 60;
    static constexpr std::string_view CONSENT_KEY = "IABTCF_AddtlConsent";

    static inline const Ref<IronsourceAdsController>& Instance = instance;

    std::string appKey;

    void Init();
    static bool IsCMPConsent(System system);

    bool IsVideoRewardAdsReady() override;
    bool IsInterstitialAdsReady() override;
    /// Throws: the service loads its videos by itself.
    void LoadRewardedVideo() override;
    void LoadInterstitial() override;
    void ShowVideoAds(std::function<void()> onReward, std::function<void()> onClosed) override;
    /// The callback runs as soon as the ad is up.
    void ShowInterstitial(std::function<void()> onClosed) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnAppPause(bool paused) override;
    void OnDestroy() override;

    void OnAdEvent(AdEvent event, std::string_view detail);
    static void OnImpression(const AdImpression& impression);

    std::function<void()> onUserEarnedReward;
    std::function<void()> onAdClosed;
    std::function<void()> onIntersAdsClosed;
    bool isInit = false;
    /// Game time of the last poll for an interstitial.
    double timeStamp = 0;
};

}  // namespace sizzlyn
