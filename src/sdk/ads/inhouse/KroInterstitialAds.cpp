/*
 * Shows a downloaded picture full screen and starts the countdown. `Spawn` makes the widget and
 * hands the creative and the callback to `Init`, whose stored values `OnStart` reads.
 */
#include "sdk/ads/inhouse/KroInterstitialAds.h"

#include <utility>

namespace sizzlyn {
namespace {

constexpr int WAIT_TIME = 5;

}  // namespace

void KroInterstitialAds::Spawn(const Template<KroInterstitialAds>& widget, KroAdsData data,
                               std::function<void()> onClose) {
    widget.Instantiate().Init(std::move(data), std::move(onClose));
}

void KroInterstitialAds::Init(KroAdsData data, std::function<void()> closed) {
    adsData = std::move(data);
    onClose = std::move(closed);
}

void KroInterstitialAds::OnStart() {
    // A picture that will not load is hidden, yet the countdown below still starts.
    if (adsData && !LoadPicture(*adsImage)) adsImage->Owner().SetActive(false);
    StartRoutine(CountDown(WAIT_TIME));
}

}  // namespace sizzlyn
