#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sizzlyn {

/// An ad that was seen, and what it earned.
struct AdImpression {
    std::string adNetwork;
    std::string adUnit;
    std::string instanceName;
    /// US dollars.
    std::optional<double> revenue;
};

enum class AdEvent {
    VideoOpened,
    VideoClosed,
    VideoAvailable,
    VideoUnavailable,
    VideoShowFailed,
    VideoRewarded,
    VideoClicked,
    InterstitialReady,
    InterstitialLoadFailed,
    InterstitialOpened,
    InterstitialClicked,
    InterstitialShowSucceeded,
    InterstitialShowFailed,
    InterstitialClosed,
};

/// The service that fills ad slots from outside networks. It is called, and calls back, on the main thread.
class IAdMediation {
public:
    struct Handlers {
        std::function<void(const AdImpression&)> onImpression;
        /// `detail` describes the ad, the placement or the error.
        std::function<void(AdEvent, std::string_view detail)> onEvent;
    };

    virtual ~IAdMediation() = default;

    virtual void SetConsent(bool isGiven) = 0;
    virtual void Start(std::string_view appKey) = 0;
    virtual void SetHandlers(Handlers newHandlers) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    /// Whether one of its ads covers the game.
    virtual bool IsShowing() const = 0;
};

}  // namespace sizzlyn
