/*
 * Limits rewarded videos by a saved record of their use, and interstitials by counters and a timer
 * that live in memory. `OnCreate` loads the record, and `InitAds` then fits it to the settings of
 * the player's class. A caller asks `CanShowAds`, calls `ShowVideoReward`, and reports the reward
 * through `OnWatchAdsCompleted`, which is what uses up quota. Both kinds of ad start an `AdBreak`,
 * and while one is alive `ShowVideoReward` turns further requests away.
 */
#include "shop/ads/AdsController.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/Host.h"
#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/data/WallClock.h"
#include "foundation/online/APIController.h"
#include "platform/ads/AdMediation.h"
#include "platform/analytics/Attribution.h"
#include "sdk/ads/inhouse/FullScreenAd.h"
#include "shop/Storefront.h"
#include "shop/ads/AdBreak.h"

namespace sizzlyn {
namespace {

constexpr int NEVER = -1;
constexpr int INTERSTITIAL_CYCLE = 10;

// Wall-clock time, because these stamps are saved and must still compare after a restart. The gap
// between interstitials uses game time instead.
double LocalSeconds() {
    return WallClock::ConvertToUnixTime(Host().clock->LocalNow());
}

bool IsOnline() {
    return Host().device->IsOnline();
}

// Lets through one moment after `needed` skipped ones. With `needed` 2 the answers run no, no,
// yes, and the yes sets the count back to 0. With `needed` 0 it says yes each time.
bool HasSkippedEnough(int& skipped, int needed) {
    const bool isEnough = skipped >= needed;
    skipped = isEnough ? 0 : skipped + 1;
    return isEnough;
}

}  // namespace

void AdsController::OnCreate() {
    if (!ClaimInstance(Lifetime::App)) return;

    // `SaveAdsData` dereferences `file`, so it has to be set before loading, which saves a fresh
    // record when nothing can be loaded.
    file.emplace(Host().dataDir / FILE_NAME);
    LoadAdsData();
}

void AdsController::LoadAdsData() {
    auto stored = file->Load<AdsDataCollection>();
    if (!stored) return ResetData();
    adsDataCollection = std::move(*stored);
}

void AdsController::ResetData() {
    adsDataCollection = AdsDataCollection::For(adsSettings);
    SaveAdsData();
}

void AdsController::InitAds() {
    const PlayerClassifyController& classifier = *PlayerClassifyController::instance;
    adsSettings = classifier.GetAdsSettings().adsSettings;
    adsFullCondition = classifier.GetAdsFullCondition();
    // Needs the new settings in place, since records are added by their names.
    adsDataCollection.UpdateAdsCollection(adsSettings);
}

bool AdsController::IsAdOnScreen() {
    return Find<FullScreenAd>() || Host().adMediation->IsShowing();
}

bool AdsController::IsRewardVideoAdsReady() {
    return KroAdManager::IsRewardVideoAdsReady() && HasWon(VIDEOS_BEGIN_AFTER);
}

bool AdsController::CanShowAds(std::string_view adsName) {
    // The quota test comes first and runs even when no video is ready. It may also clear a count
    // that has gone stale.
    const bool canShow =
        adsDataCollection.CanShowAds(adsName, adsSettings, LocalSeconds()) && IsRewardVideoAdsReady() && IsOnline();
    if (canShow) APIController::Instance->LogEventShowRewardAd(adsName);
    return canShow;
}

void AdsController::ShowVideoReward(std::function<void()> onUserEarnedReward, std::function<void()> onAdClosed) {
    // The request is dropped whole while an earlier break lives, so the callbacks of the video
    // under way are not replaced.
    if (!IsOnline() || IsAlive(adBreak)) return;

    BeginAdBreak();
    ShowVideoAds(std::move(onUserEarnedReward), std::move(onAdClosed));
    // A video also puts off the interstitials after wins and losses, whose skips start again from
    // 0. The pause count is left alone.
    AdsFullConditionWinCount = AdsFullConditionFailCount = 0;
}

void AdsController::OnWatchAdsCompleted(std::string_view adsName) {
    adsDataCollection.OnWatchAdsCompleted(adsName, LocalSeconds());
    SaveAdsData();
    APIController::Instance->LogEventRewardedAdReward(adsName);
}

int AdsController::GetAdsCooldown(std::string_view adsName) const {
    return adsDataCollection.GetAdsCooldown(adsName, adsSettings, LocalSeconds());
}

bool AdsController::CanShowIntersAds(int chap, int Level, int type) {
    const DataController& data = *DataController::instance;
    if (!adsFullCondition || !IsInterstitialReady() || data.RemoveAds() == 1 || !IsOnline()) return false;
    if (data.UserIapValue() >= PlayerClassifyController::instance->playerClassifyData.moneyThreshold) return false;
    // With `Chap` 1 and `Level` 5, level 4 of chapter 1 is refused, while level 5 of chapter 1 and
    // level 1 of chapter 2 go on to the next test.
    if (adsFullCondition->Chap >= chap && Level < adsFullCondition->Level) return false;
    // `IsTurnOf` changes the counters, so it stays behind the tests above: a moment that they
    // refuse is not counted. A turn that then fails the time test is spent all the same.
    return IsTurnOf(type) && Time::Now() - timeStamp > adsFullCondition->TimeCheck;
}

bool AdsController::IsTurnOf(int type) {
    switch (type) {
        case InterstitialKind::PAUSE:
            // Pauses count on while they may never show one, for a condition of another class to find them skipped.
            if (adsFullCondition->PauseCount == NEVER) {
                ++AdsFullConditionPauseCount;
                return false;
            }
            return HasSkippedEnough(AdsFullConditionPauseCount, adsFullCondition->PauseCount);
        case InterstitialKind::AFTER_LEVEL:
            return HasSkippedEnough(AdsFullConditionWinCount, adsFullCondition->WinCount);
        case LEVEL_LOST: return HasSkippedEnough(AdsFullConditionFailCount, adsFullCondition->FailCount);
        default: return true;
    }
}

void AdsController::ShowInterstitial(std::function<void()> onIntersAdsClosed) {
    if (!IsOnline()) return;

    BeginAdBreak();
    KroAdManager::ShowInterstitial(nullptr, std::move(onIntersAdsClosed));
    // Counts and times the request itself, without waiting to hear that the ad came up.
    CountInterstitial();
    ResetTimeStamp();
}

void AdsController::CountInterstitial() {
    const auto report = [this](std::string_view token) {
        Host().attribution->TrackEvent(token, fmt::format("show_adfull_{}", adsfullshowNumber),
                                       std::to_string(DataController::instance->GetTotalKeyGranted()));
    };
    ++adsfullshowNumber;
    // The number has already gone up, so the fifth request reports `show_adfull_5` and the tenth
    // `show_adfull_10`. The remainder then takes 10 back to 0 for the next cycle.
    if (adsfullshowNumber == INTERSTITIAL_CYCLE / 2) report(tokens.fifthInterstitial);
    if (adsfullshowNumber == INTERSTITIAL_CYCLE) report(tokens.tenthInterstitial);
    adsfullshowNumber %= INTERSTITIAL_CYCLE;
}

void AdsController::BeginAdBreak() {
    // `ShowInterstitial` does not check for a running break, so an older one is replaced here and
    // `adBreak` keeps pointing at the newest.
    if (IsAlive(adBreak)) adBreak->Destroy();
    adBreak = Owner().AddChild("AdBreak");
    adBreak->Add<AdBreak>();
}

}  // namespace sizzlyn
