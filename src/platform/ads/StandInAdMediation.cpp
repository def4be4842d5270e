/*
 * Plays the part of an ad service by keeping track of which ad is showing and raising the events
 * in a fixed order. Showing an ad opens it and reports an impression, and it then stays up until
 * Close is called.
 */
#include "platform/ads/StandInAdMediation.h"

#include <optional>
#include <utility>

namespace sizzlyn {

void StandInAdMediation::SetHandlers(Handlers newHandlers) {
    handlers = std::move(newHandlers);
    // Start itself raises nothing, so handlers set after it learn here that a video is available.
    if (isStarted) Raise(AdEvent::VideoAvailable);
}

void StandInAdMediation::ShowRewardedVideo() {
    if (!isStarted || IsShowing()) return Raise(AdEvent::VideoShowFailed, "no video to show");

    // Changed before the events, so that a handler asking IsShowing already gets true.
    showing = Showing::Video;
    Raise(AdEvent::VideoOpened);
    Raise(AdEvent::VideoUnavailable);
    ReportImpression("rewarded_video");
}

void StandInAdMediation::LoadInterstitial() {
    if (!isStarted) return Raise(AdEvent::InterstitialLoadFailed, "not started");

    hasInterstitial = true;
    Raise(AdEvent::InterstitialReady);
}

void StandInAdMediation::ShowInterstitial() {
    if (!hasInterstitial || IsShowing()) return Raise(AdEvent::InterstitialShowFailed, "no interstitial to show");

    // Each load is good for one showing.
    hasInterstitial = false;
    showing = Showing::Interstitial;
    Raise(AdEvent::InterstitialOpened);
    Raise(AdEvent::InterstitialShowSucceeded);
    ReportImpression("interstitial");
}

void StandInAdMediation::Click() const {
    if (IsShowing()) Raise(IsShowingVideo() ? AdEvent::VideoClicked : AdEvent::InterstitialClicked);
}

void StandInAdMediation::Close(bool hasRunToEnd) {
    // Cleared before the events, so handlers find no ad showing. A second Close finds Nothing and
    // raises no event.
    const Showing closed = std::exchange(showing, Showing::Nothing);
    if (closed == Showing::Interstitial) Raise(AdEvent::InterstitialClosed);
    if (closed != Showing::Video) return;

    // The reward comes before the closing event, and a video cut short skips it.
    if (hasRunToEnd) Raise(AdEvent::VideoRewarded);
    Raise(AdEvent::VideoClosed);
    Raise(AdEvent::VideoAvailable);
}

void StandInAdMediation::Raise(AdEvent event, std::string_view detail) const {
    if (handlers.onEvent) handlers.onEvent(event, detail);
}

void StandInAdMediation::ReportImpression(std::string adUnit) const {
    if (handlers.onImpression) handlers.onImpression({"stand-in", std::move(adUnit), "test", std::nullopt});
}

}  // namespace sizzlyn
