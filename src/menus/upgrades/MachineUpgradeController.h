#pragma once

#include <functional>

#include "menus/upgrades/UpgradeScreen.h"

namespace sizzlyn {

/// The tab on which machines are upgraded, to cook more at once or faster. It also teaches the first two upgrades.
class MachineUpgradeController final : public UpgradeScreen {
public:
    MachineUpgradeController() : UpgradeScreen(UpgradeKind::MACHINE) {}

    UpgradeStat machineCount;
    UpgradeStat cookDuration;
    Ref<Object> machineHelpingHand;
    Ref<Object> upgradeHelpingHand;
    /// Set for the first restaurant only.
    std::function<void(bool canSpawnPlateTut)> breadUpgradeTutorial;
    std::function<void()> plateUpgradeTutorial;

    static bool IsMachineUpgradeAvailable();

    void OnSelectMachine(UpgradeButton& button) { Select(button); }
    /// Takes no gold.
    void UpgradeMachine() { Upgrade(); }

    /// Points at the first machine that gold and rubies together would pay for, and then at the upgrade button.
    void ShowUpgradeHelper();
    Vec2 GetMachineUpgradeBtn() const { return SuggestedButtonPosition(); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ShowStats(int id, bool hasNext) override;
    void TeachFirstUpgrades();

    bool canDisplayUpgradeHand = false;
};

}  // namespace sizzlyn
