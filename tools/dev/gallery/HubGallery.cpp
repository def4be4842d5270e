/*
 * Stages the pictures of the main menu: its maps, panels, rewards and tutorials, the zones scene,
 * and what a player meets after the first wins. One kind of entry grants keys, loads the menu at a
 * chosen zone, clears the popups and hands the menu's controller to a staging step. The other
 * enters the menu from a won level and goes on with taps, waits and the back key. Both run the
 * game for one more second before the picture.
 */
#include "engine/Host.h"
#include "engine/draw/Placement.h"
#include "engine/scene/Find.h"
#include "foundation/ui/flow/SceneNames.h"
#include "menus/hub/MainMenuController.h"
#include "menus/hub/MenuEntry.h"
#include "menus/hub/MenuHint.h"
#include "menus/hub/SandwichPanelController.h"
#include "menus/map/RestaurantCollection.h"
#include "menus/map/UnlockPanels.h"
#include "menus/reward/LevelUpPanelController.h"
#include "scenes/menu/RewardPanels.h"
#include "tools/dev/gallery/Areas.h"
#include "tools/driver/Driver.h"
#include "tools/driver/MenuStaging.h"
#include "tools/driver/Progress.h"

namespace sizzlyn {
namespace {

using Staging = std::function<void(Driver&, MainMenuController&)>;

/// A zone's map for a player with so many keys, and whatever `open` then brings up.
GalleryEntry OnMap(std::string name, int zone, int keys, Staging open = {}) {
    // The zone, the keys and `open` are held by value, because the closure outlives this call and
    // runs only when the entry is staged.
    return {std::move(name), [zone, keys, open = std::move(open)](Driver& game) {
                // The player's progress is put in place before the menu loads: first the save, so
                // that the keys are granted on top of loaded data, and then the zone.
                DataController::instance->LoadLocalData();
                GrantKeys(keys);
                Prefs().SetInt(ZONE_INDEX, zone);
                game.LoadScene(SceneNames::MAIN_MENU);
                // The wait gives popups that open on arrival time to appear, so that the next line
                // finds them and they do not cover what `open` brings up.
                game.Advance(2.5);
                DismissPopups(game);
                // Entries that show the bare map leave `open` empty, and calling an empty function
                // would throw. The controller is looked up only now, after the menu's scene has
                // been loaded.
                if (open) open(game, *Find<MainMenuController>());
                game.Advance(1);
            }};
}

/// The menu as a new player meets it on winning the first restaurant's level of that number, and whatever `then` does
/// there, as the player would.
GalleryEntry AfterWin(std::string name, int level, std::function<void(Driver&)> then = {}) {
    return {std::move(name), [level, then = std::move(then)](Driver& game) {
                EnterMenuFromWin(game, level);
                // This runs without a look at the popups first, so a step given here meets the
                // menu just as the win left it.
                if (then) then(game);
                game.Advance(1);
            }};
}

/// The hand that points at what to press once the player has waited.
void WaitForHint(Driver& game) {
    // The second past the idle limit leaves the hand time to appear.
    game.Advance(MenuHint::IDLE_SECONDS + 1);
}

/// The hint, and then the level panel closed by the back key or by its button.
void CloseAfterHint(Driver& game, bool byBack) {
    // Both ways of closing start from the same wait, so their two pictures differ only in how the
    // panel was closed.
    WaitForHint(game);
    if (byBack) {
        game.Back();
    } else {
        game.TapAction("DetailPanelController::OnHide");
    }
}

/// A tap on the top bar's menu button, wherever it is and whatever is in front of it.
void TapSideMenu(Driver& game) {
    game.Tap(WindowRectOf(*Find<SandwichPanelController>()->sandwichBtn).Centre());
}

void ScrollToEnd(Driver&, MainMenuController& menu) {
    // The map's end is at scroll position 0.
    menu.activeRestaurantCollection->ScrollTo(0);
}

// The reward is moved into the closure, since staging happens long after this call. The panel is
// found by its interface, so the loaded menu must hold one that implements it.
Staging ShowReward(Reward reward) {
    return [reward = std::move(reward)](Driver&, MainMenuController&) { Find<IRewardPanel>()->Init(reward); };
}

// `Panel` is a pointer to the member of the menu that holds the panel's template. One function
// thus serves the locked, next and building panels, each entry naming its field.
template <auto Panel>
void ShowZonePanel(Driver&, MainMenuController& menu) {
    (menu.*Panel).Instantiate(*menu.overlayCanvas);
}

}  // namespace

GalleryEntries HubGallery() {
    using Menu = MainMenuController;
    // Each name becomes a file's name, so a repeated one would overwrite another picture. Names
    // also work as prefixes: `hub_map_0` picks `hub_map_0_end` as well, and `hub_second_win` picks
    // six entries.
    return {
        OnMap("hub_map_0", 0, 12),
        OnMap("hub_map_0_end", 0, 12, ScrollToEnd),
        OnMap("hub_map_1", 1, 160),
        OnMap("hub_map_2", 2, 330),
        OnMap("hub_map_3", 3, 470),
        OnMap("hub_map_4", 4, 470),
        OnMap("hub_side_menu", 0, 12, [](Driver& game, Menu&) { game.TapPath("SideMenu/Button"); }),
        OnMap("hub_restaurant_locked", 0, 12, [](Driver&, Menu& menu) { menu.OnSelectRestaurant(2); }),
        OnMap("hub_coming_soon", 4, 12, [](Driver&, Menu& menu) { menu.OnSelectRestaurant(18); }),
        OnMap("hub_zone_locked", 0, 12, ShowZonePanel<&Menu::lockedZonePanel>),
        OnMap("hub_zone_next", 0, 125, ShowZonePanel<&Menu::nextZonePanel>),
        OnMap("hub_zone_building", 3, 470, ShowZonePanel<&Menu::zoneBuildingPanel>),
        OnMap("hub_zone_introduction", 1, 125,
              [](Driver&, Menu& menu) { menu.activeRestaurantCollection->zoneIntroduction.Instantiate(); }),
        OnMap("hub_zone_tutorial", 0, 125,
              [](Driver&, Menu& menu) { menu.activeRestaurantCollection->ShowSwitchZoneTutorial(); }),
        OnMap("hub_truck_tutorial", 0, 9,
              [](Driver&, Menu& menu) { menu.entry->truckTutorial.Instantiate(*menu.zoneCanvas); }),
        OnMap("hub_reward", 0, 12, ShowReward({.ruby = 40, .unlimitedEnergyMinutes = 30, .canDouble = true})),
        OnMap("hub_reward_two_rows", 0, 12,
              ShowReward({.gold = 1500,
                          .ruby = 25,
                          .unlimitedEnergyMinutes = 60,
                          .items = {{ItemType::Pudding, 2}, {ItemType::AutoServe, 1}}})),
        OnMap("hub_level_up", 0, 12,
              [](Driver&, Menu& menu) { LevelUpPanelController::Spawn(AddLevelUpPanel, 7, 5, *menu.cameraCanvas); }),
        OnMap("hub_zones", 0, 12, [](Driver& game, Menu&) { game.LoadScene(SceneNames::ZONES); }),
        AfterWin("hub_first_win", 1),
        AfterWin("hub_first_win_cafe", 1,
                 [](Driver& game) {
                     game.TapPath("Map/Restaurant1");
                     // With the second that every such entry adds at its end, the picture is taken
                     // 4.5 seconds after the tap.
                     game.Advance(3.5);
                 }),
        AfterWin("hub_second_win", 2),
        AfterWin("hub_second_win_hint", 2, WaitForHint),
        AfterWin("hub_second_win_hint_back", 2, [](Driver& game) { CloseAfterHint(game, true); }),
        AfterWin("hub_second_win_hint_closed", 2, [](Driver& game) { CloseAfterHint(game, false); }),
        AfterWin("hub_second_win_hint_quit", 2,
                 [](Driver& game) {
                     CloseAfterHint(game, true);
                     // The first press of back closes the level panel. The pause lets it go, so
                     // that the second press meets the menu and not a panel that is still closing.
                     game.Advance(0.5);
                     game.Back();
                 }),
        AfterWin("hub_second_win_side_menu", 2, TapSideMenu),
        AfterWin("hub_third_win", 3),
        AfterWin("hub_third_win_hint", 3, WaitForHint),
        AfterWin("hub_sixth_win", 6),
        AfterWin("hub_seventh_win", 7),
        AfterWin("hub_ninth_win", 9),
    };
}

}  // namespace sizzlyn
