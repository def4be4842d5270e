/*
 * Runs a full-screen ad from its creation to its closing: it passes taps on, counts down and tells
 * the game when it is gone.
 */
#include "sdk/ads/inhouse/FullScreenAd.h"

#include <string>

#include "engine/input/TapShield.h"
#include "sdk/ads/inhouse/AdInhouseController.h"
#include "sdk/base/Notify.h"

namespace sizzlyn {

void FullScreenAd::OnCreate() {
    Owner().KeepAcrossScenes();
    ShieldUntilSettled(Owner());
}

void FullScreenAd::OnClickAds() {
    if (!adsData) return;
    ReportClick();
    AdInhouseController::OnClickAd(*adsData);
}

void FullScreenAd::OnClickClose() {
    // Without a creative only the event is skipped. The object still goes and `onClose` still
    // runs.
    if (adsData) AdInhouseController::OnCLoseAd(*adsData);
    DestroyObject();
    Notify(onClose);
}

Routine FullScreenAd::CountDown(int waitTime) {
    closeBtn->SetActive(false);
    countDownCircle->Owner().SetActive(true);
    for (int left = waitTime; left > 0; --left) {
        countDownText->SetText(std::to_string(left));
        // With a `waitTime` of 5 the circle goes from 1 through 0.8 down to 0.2. A `waitTime` of 0
        // skips the loop, so nothing is divided by zero.
        countDownCircle->fillAmount = static_cast<float>(left) / static_cast<float>(waitTime);
        co_await RealSeconds(1);
    }
    countDownCircle->Owner().SetActive(false);
    closeBtn->SetActive(true);
}

}  // namespace sizzlyn
