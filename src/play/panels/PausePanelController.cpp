/*
 * Stops the clock while the pause popup is up, and collects the boosters picked there without
 * paying for them. Going on closes the popup, then takes the picks from stock and hands them to
 * the level, while OnClosed lets time run again. Quitting leaves the picks unpaid and the clock
 * stopped, and once it has begun, going on is refused.
 */
#include "play/panels/PausePanelController.h"

#include <utility>

#include <fmt/format.h>

#include "engine/scene/Find.h"
#include "engine/text/Localization.h"
#include "engine/widgets/Label.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/content/RestaurantName.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "foundation/ui/flow/SceneController.h"
#include "foundation/ui/flow/SceneNames.h"
#include "play/LevelServices.h"
#include "play/boosters/GamePlayBuyItemPanelController.h"
#include "play/level/GameController.h"

namespace sizzlyn {

void PausePanelController::Init() {
    const LevelData& level = *gameController->levelData;
    // The lambda holds copies of what it needs, so the text can be made again without the level.
    // On level 3, a LevelState() of 0 ends the text in "3-1".
    message->SetWording(
        [name = RestaurantNameKey(level.chapter), id = level.id, win = gameController->LevelState() + 1] {
            return fmt::format("{} {}-{}", Tr(name), id, win);
        });
    activeItems.clear();

    Time::SetScale(0);
    PlaySfx(Sounds::POPUP);
    pausePanel->SetActive(true);
    // The same popup serves every pause, and it may have been closed from the quit page the last
    // time.
    quitPanel->SetActive(false);
    Owner().SetActive(true);
    Open();
}

void PausePanelController::ShowInterstitialPause() const {
    const LevelData& level = *gameController->levelData;
    auto* ads = Find<ILevelAds>();
    if (ads && ads->CanShowIntersAds(level.chapter, level.id, InterstitialKind::PAUSE)) ads->ShowInterstitial(nullptr);
}

void PausePanelController::OnClickOpenBuyItemPanel(int itemId) const {
    buyItemPanelController.Instantiate(*Owner().Parent()).Init(itemId);
}

void PausePanelController::OnClickContinue() {
    if (isQuitting || !Close()) return;

    // The list is emptied as it is taken, so the next pause cannot charge for these picks again.
    // An id that was added twice is two entries and costs two.
    for (const int itemId : std::exchange(activeItems, {})) {
        LevelDataController::instance->AddItem(itemId);
        DataController::instance->UseItem(itemId, 1);
        DataController::instance->SaveData(true);
        gameController->Reports().BoosterUsed(itemId);
    }
}

void PausePanelController::OnClosed() {
    Time::SetScale(1);
    gameController->DisplayActiveIcon();
    Owner().SetActive(false);
}

void PausePanelController::OnClickExit() const {
    PlaySfx(Sounds::POPUP);
    pausePanel->SetActive(false);
    quitPanel->SetActive(true);
}

void PausePanelController::OnClickQuit() {
    // A second tap must not consume the items or report the quit again.
    if (std::exchange(isQuitting, true)) return;

    // The level stays frozen while it is being left, so it cannot end as well. Its going lets time run again.
    LevelDataController::instance->ConsumeItems();
    gameController->Reports().Quit();
    SceneController::instance->LoadScene(SceneNames::MAIN_MENU, true);
}

}  // namespace sizzlyn
