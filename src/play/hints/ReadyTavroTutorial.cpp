#include "play/hints/ReadyTavroTutorial.h"

#include "foundation/ui/panels/Popup.h"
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
    ShieldWhileOpening(*readyTavroTutorial);
    return true;
}

void ReadyTavroTutorial::OnClickReadyTut() {
    gameController->isShowAds = false;
    DestroyObject();
}

}  // namespace sizzlyn
