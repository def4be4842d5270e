#include "menus/hub/MenuHint.h"

#include "engine/input/InputRouter.h"
#include "engine/scene/Find.h"
#include "engine/widgets/Toggle.h"
#include "foundation/ui/panels/UIController.h"
#include "menus/hub/MainMenuController.h"
#include "menus/levels/DetailPanelController.h"
#include "menus/levels/LevelSelectorController.h"
#include "menus/map/RestaurantCollection.h"
#include "menus/upgrades/IngredientUpgradeController.h"
#include "menus/upgrades/LevelSelectHelper.h"
#include "menus/upgrades/MachineUpgradeController.h"
#include "progression/levels/LevelCard.h"

namespace sizzlyn {
namespace {

/// The upgrade button, if there is reason to press it. It is hidden at the last level.
const Object* UpgradeButtonOf(const UpgradeScreen* screen, bool canUpgrade) {
    return screen && canUpgrade && screen->upgradeBtn->IsActive() ? screen->upgradeBtn.Get() : nullptr;
}

/// What to press on a `MenuTab` of the detail panel, if anything.
const Object* NextButtonOn(int tab) {
    const DetailPanelController& detail = *Find<DetailPanelController>();
    LevelSelectorController& levels = *detail.levelSelectorController;
    const Object* upgrade = nullptr;
    switch (tab) {
        case MenuTab::LEVELS:
            return levels.card->playBtn->IsActive() && !levels.IsEnableGiftBox() ? levels.card->playBtn.Get() : nullptr;
        case MenuTab::INGREDIENTS:
            upgrade = UpgradeButtonOf(detail.ActiveIngredientUpgrade(), LevelSelectHelper::CanUpgradeIngredients());
            break;
        case MenuTab::MACHINES:
            upgrade = UpgradeButtonOf(detail.ActiveMachineUpgrade(), LevelSelectHelper::CanUpgradeMachine());
            break;
        default: return nullptr;
    }
    return upgrade ? upgrade : &detail.tabs.front()->Owner();
}

}  // namespace

void MenuHint::OnUpdate() {
    // A hand that has gone with what it pointed at leaves the next idle spell to point at what is there.
    if (!canInstruction && !instructionController->IsOn()) {
        canInstruction = true;
        instructionTime = Time::Now();
    }
    if (canInstruction && Time::Now() - instructionTime >= IDLE_SECONDS) GiveHint();
    if (!Input().WasPressed()) return;
    instructionTime = Time::Now();
    canInstruction = true;
    instructionController->TurnOff();
}

void MenuHint::GiveHint() {
    canInstruction = false;
    // Only at what is in front: the map while no popup is open, else the restaurant's panel.
    const UIView* front = UIController::instance->Frontmost();
    if (menu->TabIndex() == MenuTab::MAP) {
        if (!menu->isRewarding && !front) PointAtFirstRestaurant();
        return;
    }
    if (front != Find<DetailPanelController>()) return;
    if (const Object* button = NextButtonOn(menu->TabIndex()); button && button->IsActive())
        instructionController->InitUI(*button);
}

void MenuHint::PointAtFirstRestaurant() {
    canInstruction = false;
    const RestaurantCollection& map = *menu->activeRestaurantCollection;
    // High on the building, so that the hand leaves its name in sight.
    if (const Object* button = map.GetRestaurantById(1)) instructionController->InitUI(*button, {0.5f, 0.15f});
}

}  // namespace sizzlyn
