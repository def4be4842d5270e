#include "shop/ads/AdBreak.h"

#include "foundation/ui/AudioController.h"
#include "shop/ads/AdsController.h"

namespace sizzlyn {

Routine AdBreak::Hold() {
    AudioController& audio = *AudioController::instance;
    audio.PauseMusic();
    const auto givingUp = Deadline::In(PATIENCE, TimeBase::Real);
    while (!AdsController::IsAdOnScreen() && !givingUp.HasPassed()) co_await NextFrame();

    while (AdsController::IsAdOnScreen()) {
        // A scene that loads under the ad starts its own tune.
        audio.PauseMusic();
        co_await NextFrame();
    }
    audio.UnPauseMusic();
    DestroyObject();
}

}  // namespace sizzlyn
