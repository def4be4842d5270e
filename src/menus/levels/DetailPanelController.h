#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>

#include "engine/routine/Routine.h"
#include "engine/scene/Template.h"
#include "menus/ResidentPopup.h"

namespace sizzlyn {

class IngredientUpgradeController;
class Label;
class LevelSelectorController;
class MachineUpgradeController;
class Toggle;

/// The popup of one restaurant, with a tab each for its levels, its ingredients and its machines.
class DetailPanelController final : public ResidentPopup {
public:
    static constexpr int SECOND_WIN_TUTORIAL_ID = 62;

    struct Restaurant {
        Template<IngredientUpgradeController> ingredientUpgrade;
        Template<MachineUpgradeController> machineUpgrade;
    };

    /// By chapter.
    std::map<int, Restaurant> restaurants;
    Ref<Label> restaurantName;
    /// Levels, ingredients, machines.
    std::array<Ref<Toggle>, 3> tabs;
    Ref<Object> ingredientNotiIcon;
    Ref<Object> machineNotiIcon;
    Ref<Object> btnCheat;
    /// Where the upgrade screens go.
    Ref<Object> content;
    Ref<LevelSelectorController> levelSelectorController;
    Template<Component> level6_2TutorialPanelPrefab;
    /// Opens the popup that offers so much gold for a video.
    std::function<void(int gold)> freeCoinPanel;

    /// Opens on `DataController::currentChapter`, at one of the `MenuTab`s.
    void OpenDetailPanel(int panelIndex);
    void OnShow() override { Show(); }
    void OnHide() override;

    void OnClickLevelSelect();
    void OnClickIngredientUpgrade();
    void OnClickMachineUpgrade();
    /// For testers: counts one more win of the selected level.
    void CheatKey() const;

    /// Each is null unless its tab is open.
    IngredientUpgradeController* ActiveIngredientUpgrade() const;
    MachineUpgradeController* ActiveMachineUpgrade() const;

private:
    void OnClosed() override;

    Routine Appear(int panelIndex);
    void TeachSecondWin() const;
    /// Clears away what is shown. Answers false, and leaves it, when it is that tab already.
    bool SwitchTo(int tab);
    void CloseTab();
    void OfferFreeGold();
    const Restaurant* CurrentRestaurant() const;

    RoutineHandle showing;
    std::optional<int> openTab;
    Ref<IngredientUpgradeController> activeIngredientUpgrade;
    Ref<MachineUpgradeController> activeMachineUpgrade;
    bool hasShowFreeCoin = false;
};

}  // namespace sizzlyn
