/*
 * Plays a downloaded video and, apart from it, runs a countdown that ends in the reward. `Spawn`
 * passes the creative and both callbacks through `Init`, and `OnStart` then starts the player and
 * the `EarnReward` routine side by side.
 */
#include "sdk/ads/inhouse/KroVideoAds.h"

#include <utility>

#include "sdk/base/Notify.h"

namespace sizzlyn {
namespace {

constexpr int WAIT_TIME = 15;

}  // namespace

void KroVideoAds::Spawn(const Template<KroVideoAds>& widget, KroAdsData data, std::function<void()> onUserEarnedReward,
                        std::function<void()> onClose) {
    widget.Instantiate().Init(std::move(data), std::move(onUserEarnedReward), std::move(onClose));
}

void KroVideoAds::Init(KroAdsData data, std::function<void()> earned, std::function<void()> closed) {
    adsData = std::move(data);
    onUserEarnedReward = std::move(earned);
    onClose = std::move(closed);
}

void KroVideoAds::OnStart() {
    if (adsData && adsData->IsAdsAvaiable()) videoPlayer->Play(adsData->GetAdsPath());
    StartRoutine(EarnReward());
}

Routine KroVideoAds::EarnReward() {
    // Everything below waits for the countdown. The callback may be empty, which `Notify`
    // tolerates.
    co_await CountDown(WAIT_TIME);
    installBtn->SetActive(true);
    Notify(onUserEarnedReward);
}

}  // namespace sizzlyn
