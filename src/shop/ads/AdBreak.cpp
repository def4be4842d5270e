#include "shop/ads/AdBreak.h"

#include "engine/Host.h"
#include "engine/scene/Find.h"
#include "foundation/ui/AudioController.h"
#include "platform/ads/AdMediation.h"
#include "sdk/ads/inhouse/FullScreenAd.h"

namespace sizzlyn {
namespace {

bool IsAdOnScreen() {
    return Find<FullScreenAd>() || Host().adMediation->IsShowing();
}

}  // namespace

Routine AdBreak::Hold() {
    AudioController& audio = *AudioController::instance;
    audio.PauseMusic();
    const auto givingUp = Deadline::In(PATIENCE, TimeBase::Real);
    while (!IsAdOnScreen() && !givingUp.HasPassed()) co_await NextFrame();

    while (IsAdOnScreen()) {
        // A scene that loads under the ad starts its own tune.
        audio.PauseMusic();
        co_await NextFrame();
    }
    audio.UnPauseMusic();
    DestroyObject();
}

}  // namespace sizzlyn
