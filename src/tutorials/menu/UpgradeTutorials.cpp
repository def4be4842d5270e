/*
 * Leads the player through an upgrade that is shown as free. PointAtTile opens the first page, a
 * tap on it brings the page for the upgrade button, and a tap on that upgrades the machine and
 * calls OnUpgraded. The bread machine's tutorial can then start the one for the plates on the same
 * screen.
 */
#include "tutorials/menu/UpgradeTutorials.h"

#include "menus/upgrades/MachineUpgradeController.h"

namespace sizzlyn {
namespace {

constexpr std::size_t OVEN_TILE = 0, PLATES_TILE = 1;

}  // namespace

void UpgradeTutorial::PointAtTile(std::size_t index, std::string_view text) {
    // The at call throws if the screen has no tile with this index.
    Show({.text = text, .area = AreaOf(screen->buttons.at(index)->Owner())},
         Call<&UpgradeTutorial::OnClickMachine>(*this));
}

void UpgradeTutorial::OnClickMachine() {
    screen->ShowAsFree(true);
    Show({.text = "tut_upgrade", .area = AreaOf(*screen->upgradeBtn)}, Call<&UpgradeTutorial::OnClickUpgrade>(*this));
}

void UpgradeTutorial::OnClickUpgrade() {
    ReportTutorial("tut_tool_upgrade", reportedId);
    screen->UpgradeMachine();
    // Turned off only after UpgradeMachine, which has to run while the upgrade still counts as
    // free.
    screen->ShowAsFree(false);
    // Must come before DestroyObject, as an override may still need this popup's owner and screen.
    OnUpgraded();
    DestroyObject();
}

void PlateUpgradeTutorial::OnStart() {
    PlayOpeningSound();
    LeaveWith(screen->Owner());
    StartRoutine(DelayActive());
}

Routine PlateUpgradeTutorial::DelayActive() {
    co_await RealSeconds(1);
    // The screen may have gone during the wait; LeaveWith then closes the popup.
    if (!screen) co_return;

    PointAtTile(PLATES_TILE, "tut_upgrade_plates");
    // Selects the plates from code, because a tap on the page only leads to OnClickMachine, which
    // selects nothing.
    screen->OnSelectMachine(*screen->buttons.at(PLATES_TILE));
}

void BreadMachineUpgradeTutorial::OnStart() {
    PlayOpeningSound();
    PointAtTile(OVEN_TILE, "tut_upgrade_oven");
}

void BreadMachineUpgradeTutorial::OnUpgraded() {
    if (canSpawnPlateTut) {
        // The new tutorial's OnStart reads screen, so it has to be set right after the
        // instantiation. The back key is left alone here, and the plate tutorial allows it when it
        // is done.
        plateUpgradeTut.Instantiate(*Owner().Parent()).screen = screen;
    } else {
        AllowBackKey(true);
    }
}

}  // namespace sizzlyn
