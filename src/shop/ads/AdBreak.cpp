#include "shop/ads/AdBreak.h"

#include "engine/Host.h"
#include "engine/scene/Find.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/panels/UIController.h"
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

    // On top of the stack this view takes the back key, which would otherwise close the popup that awaits the reward.
    UIController::instance->PushUitoStack(*this);
    while (IsAdOnScreen()) {
        // A scene that loads under the ad starts its own tune.
        audio.PauseMusic();
        co_await NextFrame();
    }
    audio.UnPauseMusic();
    DestroyObject();
}

}  // namespace sizzlyn
