#include "play/hints/ReadyTavroTutorial.h"

#include "engine/input/TapShield.h"
#include "play/level/GameController.h"

namespace sizzlyn {

void ReadyTavroTutorial::OnUpdate() {
    if (gameController->isEndGame) return DestroyObject();
    if (timer.IsIdle()) CanShowTut();
}

bool ReadyTavroTutorial::CanShowTut() {
    if (isShow || gameController->isEndGame) return false;
    isShow = true;
    gameController->isShowAds = true;
    readyTavroTutorial->SetActive(true);
    // An idle player may tap the kitchen again just as it comes up.
    ShieldUntilSettled(*readyTavroTutorial);
    return true;
}

void ReadyTavroTutorial::OnClickReadyTut() {
    gameController->isShowAds = false;
    DestroyObject();
}

}  // namespace sizzlyn
