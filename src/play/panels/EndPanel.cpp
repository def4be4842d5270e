/*
 * Leads out of a finished level to another scene, with an interstitial on the way to the menu when
 * one is due.
 */
#include "play/panels/EndPanel.h"

#include <utility>

#include "engine/scene/Find.h"
#include "foundation/ui/flow/SceneController.h"
#include "foundation/ui/flow/SceneNames.h"
#include "play/LevelServices.h"
#include "play/level/GameController.h"

namespace sizzlyn {

GameController& EndPanel::Game() {
    return *Ref<GameController>(Find<GameController>());
}

void EndPanel::Show() {
    Owner().SetActive(true);
    Open();
}

void EndPanel::LeaveFor(std::string_view sceneName) {
    // The flag is raised before the scene is loaded, so a second call does nothing.
    if (!std::exchange(isLoadScene, true)) SceneController::instance->LoadScene(sceneName, true);
}

void EndPanel::LeaveForMenu() {
    // LeaveFor would refuse a second leave too, but by then another interstitial could have been
    // shown.
    if (isLoadScene) return;

    const LevelData& level = *Game().levelData;
    auto* ads = Find<ILevelAds>();
    if (ads && ads->CanShowIntersAds(level.chapter, level.id, InterstitialKind::AFTER_LEVEL)) {
        Game().isShowAds = true;
        ads->ShowInterstitial(nullptr);
    }
    LeaveFor(SceneNames::MAIN_MENU);
}

}  // namespace sizzlyn
