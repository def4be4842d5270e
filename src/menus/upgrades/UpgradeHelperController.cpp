/*
 * Carries out the player's answer to the suggestion: go to an upgrade tab, with machines taking
 * precedence over ingredients, or start the level. Either way the popup must close first, and
 * nothing follows if the target isn't found.
 */
#include "menus/upgrades/UpgradeHelperController.h"

#include "engine/scene/Find.h"
#include "menus/levels/DetailPanelController.h"
#include "menus/upgrades/LevelSelectHelper.h"
#include "play/LevelServices.h"

namespace sizzlyn {

void UpgradeHelperController::OnClickUpgrade() {
    auto* detail = Find<DetailPanelController>();
    if (!Close() || !detail) return;

    if (LevelSelectHelper::CanUpgradeMachine()) {
        detail->OnClickMachineUpgrade();
    } else {
        detail->OnClickIngredientUpgrade();
    }
}

void UpgradeHelperController::OnClickContinue() {
    auto* selector = Find<ILevelStarter>();
    if (Close() && selector) selector->OnClickPlay();
}

}  // namespace sizzlyn
