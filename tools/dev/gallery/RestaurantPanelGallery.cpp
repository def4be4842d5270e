/*
 * Stages pictures of the restaurant's detail panel and of the settings. Every entry goes through
 * InMenu, which enters a quiet menu, sets the gold, runs the staging and waits 0.9 seconds. OnTab
 * and InSettings build on it, adding keys and an opened panel, and take an optional function for
 * what differs. Progress and sign-in state are written before the panel is opened, and taps follow
 * after.
 */
#include <algorithm>

#include "engine/Host.h"
#include "foundation/data/LoginType.h"
#include "menus/levels/LevelBtnController.h"
#include "menus/levels/LevelSelectorController.h"
#include "menus/settings/GiftCodePanelController.h"
#include "menus/settings/SettingPanelController.h"
#include "menus/settings/SubcribePanelController.h"
#include "menus/upgrades/UpgradeHelperController.h"
#include "scenes/kitchens/KitchenPlan.h"
#include "scenes/menu/SettingsScreens.h"
#include "scenes/menu/UpgradeScreens.h"
#include "tools/dev/gallery/Areas.h"
#include "tools/driver/MenuStaging.h"

namespace sizzlyn {
namespace {

using Staging = std::function<void(Driver&)>;

GalleryEntry InMenu(std::string name, Staging stage) {
    return {std::move(name), [stage = std::move(stage)](Driver& game) {
                EnterQuietMenu(game);
                // Gold is set ahead of the staging, so a staging may still replace it.
                DataController::instance->SetGold(140);
                stage(game);
                game.Advance(0.9);
            }};
}

// The extra step runs once the tab is open, so it can tap things on it. It may be left out: an
// empty function tests as false, and calling it unchecked would throw.
GalleryEntry OnTab(std::string name, int tab, int keys, Staging then = {}) {
    return InMenu(std::move(name), [tab, keys, then = std::move(then)](Driver& game) {
        WinKeysUpTo(keys);
        // Set before the panel opens, so that the machine is already at its top level when the tab
        // is drawn.
        DataController::instance->SetMachineLevel(1505, MAX_UPGRADE_LEVEL);
        OpenFirstRestaurant(game, tab);
        if (then) then(game);
    });
}

GalleryEntry InSettings(std::string name, std::vector<std::string> taps, Staging before = {}) {
    return InMenu(std::move(name), [taps = std::move(taps), before = std::move(before)](Driver& game) {
        WinKeysUpTo(15);
        // Sign-in changes have to come before OnShow, so that the panel is opened in that state.
        if (before) before(game);
        Find<SettingPanelController>()->OnShow();
        for (const std::string& path : taps) {
            // The wait comes before each tap because a path may lie on a screen that the previous
            // tap opened. Three taps, as for settings_feedback, take 1.5 seconds.
            game.Advance(0.5);
            game.TapPath(path);
        }
    });
}

void WinFifthLevel(Driver& game) {
    WinKeysUpTo(5);
    OpenFirstRestaurant(game, MenuTab::LEVELS, 5);
    // Together with the 0.9 seconds of InMenu the picture is taken 2.7 seconds after the panel
    // opens.
    game.Advance(1.8);
}

// Uses GrantKeys where OnTab uses WinKeysUpTo, then selects the button of level 11 directly
// instead of tapping it.
void SelectMastered(Driver& game) {
    GrantKeys(12);
    OpenFirstRestaurant(game, MenuTab::LEVELS);
    Find<LevelSelectorController>()->GetLevelBtn(1, 11)->OnSelectLevel();
}

void OpenFullestPantry(Driver& game) {
    // Finds the kitchen with the most ingredients. Event chapters count as 0, so they lose to any
    // ordinary kitchen that has ingredients, and the first of several equals wins. The result is
    // dereferenced below, so there must be at least one kitchen.
    const auto fullest = std::ranges::max_element(AllKitchens(), {}, [](const KitchenPlan& plan) {
        return IsEventChapter(plan.chapter) ? 0 : plan.ingredients.size();
    });
    GrantKeys(1000);
    // The panel is opened by tab alone, so the chapter has to be chosen beforehand.
    DataController::instance->currentChapter = fullest->chapter;
    Find<DetailPanelController>()->OpenDetailPanel(MenuTab::INGREDIENTS);
    game.Advance(1);
}

// Calls the success handler itself, so no code is typed or sent.
void RedeemDamagedGift(Driver&) {
    Find<SettingPanelController>()->OnClickGiftCodeBtn();
    Find<GiftCodePanelController>()->OnRedeemSuccess("");
}

// Adds this device's own id to the list besides signing in; the unconfirmed entry changes the
// login type and nothing else.
void SignInAsTester(Driver&) {
    SetLoginType(LoginType::SignedIn);
    DataController::instance->deviceIdData.deviceId.push_back(Host().device->UniqueId());
}

}  // namespace

GalleryEntries RestaurantPanelGallery() {
    return {
        OnTab("detail_levels_new", MenuTab::LEVELS, 0),
        OnTab("detail_levels", MenuTab::LEVELS, 12),
        InMenu("detail_levels_mastered", SelectMastered),
        InMenu("detail_key_box_full", WinFifthLevel),
        OnTab("detail_keys", MenuTab::LEVELS, 2, [](Driver& game) { game.TapPath("KeyBox"); }),
        OnTab("detail_ingredients", MenuTab::INGREDIENTS, 7),
        InMenu("detail_ingredients_many", OpenFullestPantry),
        OnTab("detail_machines", MenuTab::MACHINES, 7),
        OnTab("detail_machines_top_level", MenuTab::MACHINES, 7, [](Driver& game) { game.TapPath("plate"); }),
        OnTab("detail_upgrade_advice", MenuTab::LEVELS, 7,
              [](Driver&) { Template<Popup>(AddUpgradeAdvice).Instantiate(); }),
        InSettings("settings", {}),
        InSettings("settings_tester", {}, SignInAsTester),
        InSettings("settings_signed_in", {}, SignInToTheCloud),
        InSettings("settings_signed_in_unconfirmed", {}, [](Driver&) { SetLoginType(LoginType::SignedIn); }),
        InSettings("settings_language", {"Language/Choose"}),
        InSettings("settings_rate_us", {"Support/RateUs", "Star4"}),
        InSettings("settings_feedback", {"Support/RateUs", "Star3", "Buttons/Continue"}),
        InSettings("settings_gift_code", {"Support/GiftCode"}),
        InMenu("settings_gift_code_refused", RedeemDamagedGift),
        InMenu("settings_subscription",
               [](Driver&) { BuildWhole([] { AddSubscriptionPanel(ActiveSceneRoot(), {}); }); }),
    };
}

}  // namespace sizzlyn
