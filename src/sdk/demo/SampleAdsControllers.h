#pragma once

#include "engine/scene/Component.h"
#include "sdk/ads/IAdsInterface.h"

namespace sizzlyn {

/// The outline of a mediation adapter, for a game to copy and fill in. It is never ready, so the router passes it by.
class SampleAdsController : public Component, public IAdsInterface {
public:
    bool IsVideoRewardAdsReady() override { return false; }
    bool IsInterstitialAdsReady() override { return false; }
    void LoadRewardedVideo() override {}
    void LoadInterstitial() override {}
    void ShowVideoAds(std::function<void()>, std::function<void()>) override {}
    void ShowInterstitial(std::function<void()>) override {}
};

class SampleIronSourceAdsController final : public SampleAdsController {};
class SampleMAXAdsController final : public SampleAdsController {};

}  // namespace sizzlyn
