/*
 * Adds to the shared upgrade screen the machine figures, two scripted first lessons and a pair of
 * pointing hands. Creation first lets the base class set up and select a button, and then a due
 * lesson may replace that selection. The hands work in sequence: ShowUpgradeHelper points at a
 * machine and arms a flag, and the next details drawn reveal the second hand. A press hides both.
 */
#include "menus/upgrades/MachineUpgradeController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/input/InputRouter.h"
#include "engine/text/Localization.h"
#include "foundation/data/DataController.h"
#include "foundation/ui/panels/UIController.h"
#include "foundation/ui/utilities/ToolHelper.h"
#include "menus/MenuTab.h"
#include "menus/upgrades/LevelSelectHelper.h"

namespace sizzlyn {
namespace {

constexpr int OVEN = 1500;
constexpr int PLATES = 1505;
constexpr LevelId LESSON_LEVEL{1, 4};
constexpr Vec3 HAND_OFFSET{0.3f, -0.3f, 0};

bool IsLessonDue(int machineId) {
    DataController& data = *DataController::instance;
    // The price must be strictly below the player's gold: a machine at 100 is not taught with
    // exactly 100 in hand.
    return data.GetNextLevel(LESSON_LEVEL.chapter) == LESSON_LEVEL.id && data.GetMachineLevel(machineId) < 2 &&
           data.GetMachineUpgradeCost(machineId) < data.Gold();
}

}  // namespace

bool MachineUpgradeController::IsMachineUpgradeAvailable() {
    return UpgradeKind::MACHINE.HasUpgradeWithin(DataController::instance->Gold());
}

void MachineUpgradeController::OnCreate() {
    UpgradeScreen::OnCreate();
    TeachFirstUpgrades();
}

void MachineUpgradeController::TeachFirstUpgrades() {
    // Worked out before either lesson starts, because the first lesson is told whether the second
    // is due as well.
    const bool teachesPlates = plateUpgradeTutorial && IsLessonDue(PLATES);
    if (breadUpgradeTutorial && IsLessonDue(OVEN)) {
        UIController::instance->SetCanBack(false);
        // The lessons rely on the order of the buttons, with the oven first and the plates second.
        Select(*buttons.at(0));
        breadUpgradeTutorial(teachesPlates);
    } else if (teachesPlates) {
        Select(*buttons.at(1));
        plateUpgradeTutorial();
    } else {
        return;
    }
    SetMenuTab(MenuTab::POPUP);
}

void MachineUpgradeController::OnUpdate() {
    if (!Input().WasPressed()) return;
    machineHelpingHand->SetActive(false);
    upgradeHelpingHand->SetActive(false);
}

void MachineUpgradeController::ShowStats(int id, bool hasNext) {
    const DataController& data = *DataController::instance;
    machineCount.Show(std::to_string(data.GetMachineCount(id)), std::to_string(data.GetNextLevelMachineCount(id)),
                      hasNext);

    const float seconds = data.GetMachineWorkTime(id, true);
    cookDuration.Show(ToolHelper::FormatFloat(seconds), ToolHelper::FormatFloat(data.GetMachineNextLevelWorkTime(id)),
                      hasNext, "levels_seconds");
    // A machine with a work time of 0 has no duration to show, so its row is hidden.
    cookDuration.row->SetActive(seconds > 0);

    // Taking the flag down here makes the hand appear once per ShowUpgradeHelper and not on every
    // redraw.
    if (std::exchange(canDisplayUpgradeHand, false)) upgradeHelpingHand->SetActive(true);
}

void MachineUpgradeController::ShowUpgradeHelper() {
    const auto button = std::ranges::find_if(buttons, [](const Ref<UpgradeButton>& candidate) {
        return UpgradeKind::MACHINE.Price(candidate->id) <= LevelSelectHelper::Budget();
    });
    // With nothing within budget, neither hand is shown or armed.
    if (button == buttons.end()) return;

    machineHelpingHand->SetPosition((*button)->Position() + HAND_OFFSET);
    machineHelpingHand->SetActive(true);
    canDisplayUpgradeHand = true;
}

}  // namespace sizzlyn
