#pragma once

#include <string>
#include <string_view>

#include "platform/ads/AdMediation.h"

namespace sizzlyn {

/// Serves test ads where there is no mediation service. The platform cannot draw, so the game shows a panel while
/// `IsShowing`, and tells how that went.
class StandInAdMediation final : public IAdMediation {
public:
    static constexpr int AD_SECONDS = 5;

    void SetConsent(bool /*isGiven*/) override {}
    void Start(std::string_view /*appKey*/) override { isStarted = true; }
    void SetHandlers(Handlers newHandlers) override;
    void OnApplicationPause(bool /*paused*/) override {}

    bool IsRewardedVideoAvailable() const override { return isStarted; }
    void ShowRewardedVideo() override;
    bool IsInterstitialReady() const override { return hasInterstitial; }
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    bool IsShowing() const override { return showing != Showing::Nothing; }

    bool IsShowingVideo() const { return showing == Showing::Video; }
    void Click() const;
    /// Only a video that ran to its end pays.
    void Close(bool hasRunToEnd);

private:
    enum class Showing { Nothing, Video, Interstitial };

    void Raise(AdEvent event, std::string_view detail = "test ad") const;
    void ReportImpression(std::string adUnit) const;

    Handlers handlers;
    Showing showing = Showing::Nothing;
    bool isStarted = false;
    bool hasInterstitial = false;
};

}  // namespace sizzlyn
