/*
 * Small helpers through which shop code reaches player data, preferences, the reward panel and
 * whichever canvas suits the current scene. Several look up an interface in the scene at each
 * call, so their result follows the scene and nothing is cached.
 */
#include "shop/Storefront.h"

#include "engine/Host.h"
#include "engine/scene/Find.h"
#include "engine/ui/Button.h"
#include "foundation/data/DataController.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/data/WallClock.h"
#include "play/LevelServices.h"
#include "play/panels/EndGameItemPanel.h"
#include "shop/MenuServices.h"

namespace sizzlyn {

bool HasWon(LevelId level) {
    return DataController::instance->GetLevelState(level.chapter, level.id) > 0;
}

int PlayerClass() {
    return PlayerClassifyController::instance->GetPlayerClassifyLevel();
}

bool IsInMenu() {
    return Find<IMainMenu>() != nullptr;
}

Object& PopupCanvas() {
    // The menu is tried first, then a level's end panel, and the scene root is the last resort.
    if (auto* menu = Find<IMainMenu>()) return menu->CameraCanvas();
    if (auto* level = Find<EndGameItemPanel>()) return *level->gamePlayCanvas;
    return ActiveSceneRoot();
}

void NotePopupInMenu() {
    // Does nothing where no tabs exist.
    if (auto* menu = Find<IMenuTabs>()) menu->setIndexTab(IMenuTabs::POPUP_TAB);
}

void ShowReward(Reward reward) {
    // Inactive objects are included because a hidden panel would otherwise not be found.
    const Ref<IRewardPanel> panel = Find<IRewardPanel>(Search::IncludeInactive);
    panel->Init(std::move(reward));
}

void SetAvailable(Button& button, bool isAvailable) {
    button.interactable = isAvailable;
    button.Owner().isGrey = !isAvailable;
}

void StampNow(std::string_view key) {
    Prefs().SetFloat(key, static_cast<float>(WallClock::Now()));
}

double SecondsSinceStamp(std::string_view key) {
    return WallClock::Now() - Prefs().GetFloat(key);
}

}  // namespace sizzlyn
