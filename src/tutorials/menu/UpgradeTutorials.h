/*
 * Declares the popup that walks through one upgrade, and its two variants. The base class handles
 * both taps and the upgrade, while a subclass supplies the number to report, opens the first page
 * after its OnStart, and may override OnUpgraded to choose what follows.
 */
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/scene/Template.h"
#include "tutorials/Tutor.h"

/// The guided first upgrades, which cost nothing.
namespace sizzlyn {

class MachineUpgradeController;

/// Two pages: the machine's tile, and then the upgrade button.
class UpgradeTutorial : public Tutor {
public:
    // Has to be set before OnStart, where both subclasses already use it.
    Ref<MachineUpgradeController> screen;

    void OnClickMachine();
    void OnClickUpgrade();

protected:
    explicit UpgradeTutorial(int reportedId) : reportedId(reportedId) {}

    void PointAtTile(std::size_t index, std::string_view text);

private:
    // Runs after the upgrade, just before the popup is destroyed. An override replaces this call
    // and must see to the back key itself.
    virtual void OnUpgraded() { AllowBackKey(true); }

    // Sent as the parameter's name, so 100 is reported as "100".
    int reportedId;
};

class PlateUpgradeTutorial final : public UpgradeTutorial {
public:
    PlateUpgradeTutorial() : UpgradeTutorial(100) {}

private:
    void OnStart() override;
    Routine DelayActive();
};

class BreadMachineUpgradeTutorial final : public UpgradeTutorial {
public:
    BreadMachineUpgradeTutorial() : UpgradeTutorial(110) {}

    // Used only when canSpawnPlateTut is true.
    Template<PlateUpgradeTutorial> plateUpgradeTut;
    bool canSpawnPlateTut = false;

private:
    void OnStart() override;
    void OnUpgraded() override;
};

}  // namespace sizzlyn
