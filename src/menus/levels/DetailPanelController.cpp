/*
 * Runs the popup of the current chapter. Opening starts a routine that shows the panel, selects a
 * tab and then keeps the upgrade badges fresh until it is stopped. The tab handlers go through
 * SwitchTo, which clears the previous content before they fill in or instantiate their own. Hiding
 * stops the routine at once, while clearing the tab and offering free gold wait for OnClosed.
 */
#include "menus/levels/DetailPanelController.h"

#include <algorithm>

#include "engine/Host.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/content/RestaurantName.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "foundation/ui/panels/UIController.h"
#include "menus/MenuTab.h"
#include "menus/levels/FreeGold.h"
#include "menus/levels/LevelSelectorController.h"
#include "menus/map/UnlockPanels.h"
#include "menus/upgrades/IngredientUpgradeController.h"
#include "menus/upgrades/MachineUpgradeController.h"

namespace sizzlyn {
namespace {

/// Older versions kept the tutorial's mark in this preference.
constexpr std::string_view OLD_TUTORIAL_MARK = "level6_2_tut";
constexpr float HIDE_SECONDS = 0.25f;
constexpr float BADGE_REFRESH_SECONDS = 0.25f;

DataController& Data() {
    return *DataController::instance;
}

}  // namespace

void DetailPanelController::OpenDetailPanel(int panelIndex) {
    btnCheat->SetActive(Data().IsTestUser());
    Open();
    TeachSecondWin();

    // Appear loops without end, so an earlier run has to be stopped or two would work on the same
    // panel.
    showing.Stop();
    showing = StartRoutine(Appear(panelIndex));
}

void DetailPanelController::TeachSecondWin() const {
    constexpr LevelId LESSON = LevelSelectorController::SECOND_WIN_LESSON;
    // The answer is dropped: the call is made for its effect on the tutorial's record, and has to
    // come before the check below.
    if (Prefs().GetInt(OLD_TUTORIAL_MARK) == 1) Data().HasRestaurantTutorial(SECOND_WIN_TUTORIAL_ID);

    const bool isDue = Data().currentChapter == LESSON.chapter &&
                       Data().GetFocusKeyLevel(LESSON.chapter) == LESSON.id &&
                       Data().GetLevelState(LESSON.chapter, LESSON.id) == 1;
    // The tutorial is asked about only when the lesson is due, so opening the panel at another
    // time does not touch its record.
    if (!isDue || !Data().HasRestaurantTutorial(SECOND_WIN_TUTORIAL_ID)) return;

    UIController::instance->SetCanBack(false);
    level6_2TutorialPanelPrefab.Instantiate();
    SetMenuTab(MenuTab::POPUP);
}

Routine DetailPanelController::Appear(int panelIndex) {
    co_await Seconds(0.1f);
    // This also forgets the open tab. Otherwise SwitchTo could take the requested tab for one
    // already shown, and its content would not be filled in.
    CloseTab();
    panel->SetActive(true);
    PlayOpening(APPEAR);
    PlaySfx(Sounds::POPUP);

    restaurantName->SetKey(RestaurantNameKey(Data().currentChapter));

    // An index other than LEVELS or INGREDIENTS ends up on the machines tab.
    if (panelIndex == MenuTab::LEVELS) {
        OnClickLevelSelect();
    } else if (panelIndex == MenuTab::INGREDIENTS) {
        OnClickIngredientUpgrade();
    } else {
        OnClickMachineUpgrade();
    }

    // The loop has no exit of its own; it runs until OnHide or the next opening stops the routine.
    while (true) {
        ingredientNotiIcon->SetActive(IngredientUpgradeController::IsIngredientUpgradeAvailable());
        machineNotiIcon->SetActive(MachineUpgradeController::IsMachineUpgradeAvailable());
        co_await Seconds(BADGE_REFRESH_SECONDS);
    }
}

const DetailPanelController::Restaurant* DetailPanelController::CurrentRestaurant() const {
    // A chapter without an entry gives null, and the upgrade tabs then open without a screen.
    const auto found = restaurants.find(Data().currentChapter);
    return found == restaurants.end() ? nullptr : &found->second;
}

// Tabs

void DetailPanelController::OnClickLevelSelect() {
    if (SwitchTo(MenuTab::LEVELS)) levelSelectorController->Init(Data().currentChapter);
}

void DetailPanelController::OnClickIngredientUpgrade() {
    // SwitchTo comes first, so the tab changes even when the chapter has no entry. Its false
    // answer on a repeated click keeps a second screen from being instantiated.
    if (SwitchTo(MenuTab::INGREDIENTS) && CurrentRestaurant())
        activeIngredientUpgrade = CurrentRestaurant()->ingredientUpgrade.Instantiate(*content);
}

void DetailPanelController::OnClickMachineUpgrade() {
    if (SwitchTo(MenuTab::MACHINES) && CurrentRestaurant())
        activeMachineUpgrade = CurrentRestaurant()->machineUpgrade.Instantiate(*content);
}

bool DetailPanelController::SwitchTo(int tab) {
    // Set even if the tab is already open, because the menu tab may have been changed to POPUP in
    // the meantime.
    SetMenuTab(tab);
    if (openTab == tab) return false;

    CloseTab();
    openTab = tab;
    // The array starts at the levels tab, so LEVELS maps to index 0. As openTab is already set, a
    // click handler called again from the toggle would stop at the check above.
    tabs.at(tab - MenuTab::LEVELS)->SetOn(true);
    return true;
}

void DetailPanelController::CloseTab() {
    openTab.reset();
    levelSelectorController->HidePanel();
    if (activeIngredientUpgrade) activeIngredientUpgrade->HidePanel();
    if (activeMachineUpgrade) activeMachineUpgrade->HidePanel();
}

IngredientUpgradeController* DetailPanelController::ActiveIngredientUpgrade() const {
    // CloseTab hides the screens but does not reset these references, so each may still name one
    // that is gone.
    return IsAlive(activeIngredientUpgrade) ? activeIngredientUpgrade.Get() : nullptr;
}

MachineUpgradeController* DetailPanelController::ActiveMachineUpgrade() const {
    return IsAlive(activeMachineUpgrade) ? activeMachineUpgrade.Get() : nullptr;
}

void DetailPanelController::CheatKey() const {
    const LevelDataPtr level = LevelDataController::instance->currentLevel;
    if (!level || openTab != MenuTab::LEVELS) return;

    Data().SetLevelState(level->chapter, level->id, std::min(level->State() + 1, MAX_LEVEL_STATE));
    // Init is called directly because OnClickLevelSelect does nothing more than set the menu tab
    // when the levels are already open.
    levelSelectorController->Init(Data().currentChapter);
}

// Closing

void DetailPanelController::OnHide() {
    SetMenuTab(MenuTab::MAP);
    // Without this, hiding within the first 0.1 seconds would let Appear switch the panel on
    // again.
    showing.Stop();
    Close(HIDE_SECONDS);
}

void DetailPanelController::OnClosed() {
    ResidentPopup::OnClosed();
    CloseTab();
    OfferFreeGold();
}

void DetailPanelController::OfferFreeGold() {
    // The flag is tested first because TakeOccasion uses up the player's refusal. Once an offer
    // was made, this panel object makes no other.
    if (hasShowFreeCoin || !FreeGold::TakeOccasion()) return;

    hasShowFreeCoin = true;
    freeCoinPanel(FreeGold::Draw(Rng()));
    SetMenuTab(MenuTab::POPUP);
}

}  // namespace sizzlyn
