/*
 * Shows the level-up popup, pays its rubies once and hands over to the menu's next step. `Spawn`
 * creates and fills the panel; claiming pays but does not close it, and `OnClosed` destroys it
 * after choosing what follows.
 */
#include "menus/reward/LevelUpPanelController.h"

#include <string>
#include <utility>

#include "engine/Host.h"
#include "engine/input/TapShield.h"
#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "menus/hub/MainMenuController.h"
#include "menus/settings/RateUsController.h"
#include "platform/analytics/Analytics.h"

namespace sizzlyn {

LevelUpPanelController& LevelUpPanelController::Spawn(const Template<LevelUpPanelController>& panel, int level,
                                                      int rewards, Object& parent) {
    LevelUpPanelController& spawned = panel.Instantiate(parent);
    spawned.Init(level, rewards);
    return spawned;
}

void LevelUpPanelController::Init(int level, int rubies) {
    PlaySfx(Sounds::POPUP);
    rewards = rubies;
    levelText->SetText(std::to_string(level));
    rewardText->SetText(std::to_string(rubies));
    Open();
}

void LevelUpPanelController::OnClickClaim() {
    // The flag is set as it is tested, so a second tap neither pays nor logs again.
    if (std::exchange(isClaimed, true)) return;
    Host().analytics->LogEvent("level_up", {});
    // The menu is told of the gain before the balance changes, and the save comes after `AddRuby`
    // so that it holds the new rubies.
    Find<MainMenuController>()->IncreaseGem(rewardText->Position(), rewards);
    DataController::instance->AddRuby(rewards);
    DataController::instance->SaveData(true);
    SpawnEffect(tapEffect, rewardText->Position(), 1);
}

void LevelUpPanelController::OnClosed() {
    constexpr int LEVEL_THAT_ASKS_FOR_RATING = 3;
    // This reads the player's level at closing, not the one given to `Init`. At level 3 the rating
    // request takes the place of the menu's next panel.
    if (DataController::instance->Level() == LEVEL_THAT_ASKS_FOR_RATING) {
        Find<RateUsController>()->Spawn(false);
    } else {
        Find<MainMenuController>()->DisplayMenuPanel();
    }
    DestroyObject();
}

}  // namespace sizzlyn
