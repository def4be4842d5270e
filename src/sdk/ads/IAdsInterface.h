#pragma once

#include <functional>

namespace sizzlyn {

/// One source of full-screen ads. Any of the callbacks may be empty.
class IAdsInterface {
public:
    virtual ~IAdsInterface() = default;

    virtual bool IsVideoRewardAdsReady() = 0;
    virtual bool IsInterstitialAdsReady() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowVideoAds(std::function<void()> onUserEarnedReward, std::function<void()> onAdClosed) = 0;
    virtual void ShowInterstitial(std::function<void()> onAdClosed) = 0;
};

}  // namespace sizzlyn
