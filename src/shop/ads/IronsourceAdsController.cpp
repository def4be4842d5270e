/*
 * Starts the ad-mediation service after a delay, keeps an interstitial loaded, and turns the
 * service's events into the callbacks of whoever asked for an ad. `Init` passes on the player's
 * consent and installs the handlers. The show methods store their callbacks, and `OnAdEvent` runs
 * them when the matching event arrives. Impressions take a separate path to two analytics reports.
 */
#include "shop/ads/IronsourceAdsController.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "engine/Host.h"
#include "engine/core/Time.h"
#include "foundation/data/DataController.h"
#include "foundation/ui/utilities/PlayerPrefsNative.h"
#include "platform/analytics/Analytics.h"
#include "platform/base/Log.h"
#include "sdk/analytics/KroAnalytics.h"
#include "sdk/base/Notify.h"

namespace sizzlyn {
namespace {

using System = IronsourceAdsController::System;

#if defined(__ANDROID__)
constexpr System THIS_SYSTEM = System::Android;
#elif defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
constexpr System THIS_SYSTEM = System::Ios;
#else
constexpr System THIS_SYSTEM = System::Other;
#endif

/// Some networks report the reward just after the close.
constexpr float LATE_REWARD_SECONDS = 0.1f;
// Used where no consent value is stored. It is longer than `LONGEST_REFUSAL`, so a player without
// a stored answer counts as consenting.
constexpr std::string_view UNASKED_CONSENT = "NO2878";
// A stored value of three characters still refuses, and one of four consents.
constexpr std::size_t LONGEST_REFUSAL = 3;

/// In the order of `AdEvent`.
constexpr std::array EVENT_NAMES{"video opened",
                                 "video closed",
                                 "video available",
                                 "video unavailable",
                                 "video show failed",
                                 "video rewarded",
                                 "video clicked",
                                 "interstitial ready",
                                 "interstitial load failed",
                                 "interstitial opened",
                                 "interstitial clicked",
                                 "interstitial show succeeded",
                                 "interstitial show failed",
                                 "interstitial closed"};

IAdMediation& Mediation() {
    return *Host().adMediation;
}

}  // namespace

void IronsourceAdsController::OnCreate() {
    // It lives as long as the ads manager above it.
    if (!ClaimInstance(Lifetime::Scene)) return;

    // Counts the first poll from now. It falls due after 60 seconds, well behind the start at 10.
    timeStamp = Time::Now();
    After(START_DELAY, [this] { Init(); });
}

void IronsourceAdsController::Init() {
    // `Init` is public and also runs from the timer. The flag is set before any work, so whichever
    // call comes second does nothing.
    if (std::exchange(isInit, true)) return;

    const bool consent = IsCMPConsent(THIS_SYSTEM);
    Log::Info("Starting ad mediation, consent: {}", consent);
    // Consent goes in before the start, so that the service does not begin without it.
    Mediation().SetConsent(consent);
    Mediation().Start(appKey);
    Mediation().SetHandlers(
        {OnImpression, Guard([this](AdEvent event, std::string_view detail) { OnAdEvent(event, detail); })});
}

bool IronsourceAdsController::IsCMPConsent(System system) {
    if (system == System::Other) return true;

    // Android reads the value through `PlayerPrefsNative`, the other system through the game's own
    // preferences. The key and the fallback are the same for both.
    const std::string value = system == System::Android
                                  ? Hw::Utils::PlayerPrefsNative::GetString(CONSENT_KEY, UNASKED_CONSENT)
                                  : Prefs().GetString(CONSENT_KEY, UNASKED_CONSENT);
    Log::Info("CMPString: {}", value);
    // A value that names the service's vendor id, 2878, is always long enough.
    return value.size() > LONGEST_REFUSAL;
}

void IronsourceAdsController::OnUpdate() {
    if (Time::Now() - timeStamp <= POLL_SECONDS) return;

    // The stamp moves on even when an interstitial is ready, so readiness is looked at about once
    // a minute and a failed load is tried again at the next poll.
    timeStamp = Time::Now();
    if (!IsInterstitialAdsReady()) LoadInterstitial();
}

void IronsourceAdsController::OnAppPause(bool paused) {
    Mediation().OnApplicationPause(paused);
}

void IronsourceAdsController::OnDestroy() {
    // The service belongs to the host and can outlive this component, so the handlers are taken
    // out. Before `Init` none of them are ours.
    if (isInit) Mediation().SetHandlers({});
}

bool IronsourceAdsController::IsVideoRewardAdsReady() {
    return Mediation().IsRewardedVideoAvailable();
}

bool IronsourceAdsController::IsInterstitialAdsReady() {
    return Mediation().IsInterstitialReady();
}

void IronsourceAdsController::LoadRewardedVideo() {
    throw std::logic_error("LoadRewardedVideo is not implemented");
}

void IronsourceAdsController::LoadInterstitial() {
    Mediation().LoadInterstitial();
}

void IronsourceAdsController::ShowVideoAds(std::function<void()> onReward, std::function<void()> onClosed) {
    // Both callbacks are stored before the show, since events may follow at once. One pair is held
    // at a time, and a new request replaces it.
    onUserEarnedReward = std::move(onReward);
    onAdClosed = std::move(onClosed);
    Mediation().ShowRewardedVideo();
}

void IronsourceAdsController::ShowInterstitial(std::function<void()> onClosed) {
    onIntersAdsClosed = std::move(onClosed);
    Mediation().ShowInterstitial();
}

void IronsourceAdsController::OnAdEvent(AdEvent event, std::string_view detail) {
    if (event == AdEvent::VideoRewarded) Notify(onUserEarnedReward);
    // The delay lets a late reward run ahead of the close callback. It counts real time because
    // the game may be frozen under the ad, as `BuyOrWatchAdsItemPanel` does with a time scale of
    // 0.
    if (event == AdEvent::VideoClosed) After(LATE_REWARD_SECONDS, [this] { Notify(onAdClosed); }).InRealTime();
    // The router's close callback runs on the show, not on `InterstitialClosed`. Failed shows run
    // no callback and are only logged.
    if (event == AdEvent::InterstitialShowSucceeded) Notify(onIntersAdsClosed);
    // The event's number is the index, so a new `AdEvent` needs its name at the same place in the
    // list. `at` throws for a number beyond the end.
    Log::Info("Ad mediation: {} ({})", EVENT_NAMES.at(static_cast<std::size_t>(event)), detail);
}

void IronsourceAdsController::OnImpression(const AdImpression& impression) {
    // An impression without a revenue figure is still reported, with 0.
    const double revenue = impression.revenue.value_or(0);
    Host().analytics->LogEvent("ad_impression", {{"ad_platform", "ironSource"},
                                                 {"ad_source", impression.adNetwork},
                                                 {"ad_unit_name", impression.adUnit},
                                                 {"ad_format", impression.instanceName},
                                                 {"currency", "USD"},
                                                 {"value", revenue}});

    DataController& data = *DataController::instance;
    KroAnalytics::AdImpressionLog(data.GetTotalKeyGranted(), AdPlatform::Ironsource, impression.adNetwork,
                                  impression.instanceName, revenue, "", data.PayingType(), "");
}

}  // namespace sizzlyn
