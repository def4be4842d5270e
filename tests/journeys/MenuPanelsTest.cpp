/*
 * Opens each popup of the main menu by taps or direct calls, closes it by its own button and then
 * by the back key, and checks that nothing else goes with it. A table holds one row for each
 * panel, with how to open it, the node that proves it is up, what lies under it and what closes
 * it, and a single test runs over all rows. Each round has to end on the bare map, because the
 * second opens the same panel again from there.
 */
#include <initializer_list>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/Host.h"
#include "foundation/data/LoginType.h"
#include "menus/hub/MainMenuController.h"
#include "menus/reward/LevelUpPanelController.h"
#include "menus/upgrades/UpgradeHelperController.h"
#include "scenes/menu/RewardPanels.h"
#include "scenes/menu/UpgradeScreens.h"
#include "tests/support/Journey.h"
#include "tools/driver/MenuStaging.h"

namespace sizzlyn {
namespace {

constexpr double SETTLING_SECONDS = 0.7;

MainMenuController& Menu() {
    return *Find<MainMenuController>();
}

// Waits after every tap, as the next path may lie in a panel that the last tap opened and that
// does not take touches until it has settled.
void TapThrough(Driver& game, std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) {
        game.TapPath(path);
        game.Advance(SETTLING_SECONDS);
    }
}

void TapInSettings(Driver& game, std::initializer_list<std::string_view> paths) {
    // The settings are opened first, so an empty list of paths simply leaves them open.
    TapThrough(game, {"SideMenu/Button", "Drawer/Settings"});
    TapThrough(game, paths);
}

/// The airfield is at the far end of the map.
void VisitAirfield(int zone, int keys) {
    // Changes the stored zone without loading the menu again, so the map on screen stays and only
    // the airfield's answer differs: from zone 0, 124 keys bring the locked panel and 125 the one
    // for the next zone.
    GrantKeys(keys);
    Prefs().SetInt(ZONE_INDEX, zone);
    Menu().OnClickSwitchZone();
}

// `open` is a plain function pointer, so the lambdas in the table cannot capture anything. An
// empty `under` means that no panel is expected to be left below.
struct PanelCase {
    std::string_view name;
    /// A node that is on show exactly while the panel is.
    std::string_view path;
    void (*open)(Driver& game);
    /// The panel that it opens over, and that must outlast it.
    std::string_view under;
    std::string_view button = "Close";
};

// GoogleTest finds this by argument-dependent lookup and prints the name of the row; without it a
// failure would show the bytes of the struct.
void PrintTo(const PanelCase& panel, std::ostream* out) {
    *out << panel.name;
}

constexpr std::string_view DETAIL = "DetailPanel", SETTINGS = "Preferences";

const PanelCase PANELS[]{
    {"Quit", "QuitPanel", [](Driver& game) { game.Back(); }},
    {"Reward", "RewardPanel", [](Driver&) { Find<IRewardPanel>()->Init({.gold = 5}); }, {}, "Claim"},
    {"LevelUp",
     "LevelUpPanel",
     [](Driver&) {
         WinKeysUpTo(2);
         DataController::instance->currentChapter = 1;
         LevelUpPanelController::Spawn(AddLevelUpPanel, 4, 5, Menu().CameraCanvas());
     },
     {}},

    // The map
    {"LockedRestaurant", "RestaurantUnlockPanel", [](Driver& game) { TapThrough(game, {"Restaurant2"}); }},
    {"ComingSoon", "ComingSoonPanel", [](Driver&) { Menu().OnSelectRestaurant(MAX_RESTAURANT + 1); }},
    {"LockedZone", "LockedZonePanel", [](Driver&) { VisitAirfield(0, 124); }},
    {"NextZone", "NextZonePanel", [](Driver&) { VisitAirfield(0, 125); }},
    {"ZoneBuilding", "ZoneBuildingPanel", [](Driver&) { VisitAirfield(3, 435); }, {}, "Panel/Button"},
    {"Islands", "Island0", [](Driver& game) { TapThrough(game, {"Buttons/Zones"}); }, {}, "Back"},

    // A restaurant
    {"Levels", "LevelTab", [](Driver& game) { TapThrough(game, {"Restaurant1"}); }},
    {"Ingredients", "Content/Ingredients",
     [](Driver& game) {
         TapThrough(game, {"Restaurant1", "Tabs/Ingredients"});
     }},
    {"Machines", "Content/Machines",
     [](Driver& game) {
         TapThrough(game, {"Restaurant1", "Tabs/Machines"});
     }},
    {"Keys", "KeyPanel",
     [](Driver& game) {
         TapThrough(game, {"Restaurant1", "KeyBox"});
     },
     DETAIL},
    {"Energy", "EnergyPanel",
     [](Driver& game) {
         DataController::instance->SetEnergy(0);
         TapThrough(game, {"Restaurant1", "Play"});
     },
     DETAIL},
    {"UpgradeAdvice", "UpgradeAdvice",
     [](Driver& game) {
         TapThrough(game, {"Restaurant1"});
         Template<UpgradeHelperController>(AddUpgradeAdvice).Instantiate(Menu().OverlayCanvas());
     },
     DETAIL, "Panel/Upgrade"},

    // The settings
    {"Settings", SETTINGS, [](Driver& game) { TapInSettings(game, {}); }},
    {"Languages", "English", [](Driver& game) { TapInSettings(game, {"Language/Choose"}); }, SETTINGS},
    {"RateUs", "Buttons/Later", [](Driver& game) { TapInSettings(game, {"Support/RateUs"}); }, SETTINGS, "Later"},
    {"Feedback", "Feedback",
     [](Driver& game) {
         TapInSettings(game, {"Support/RateUs", "Star3", "Buttons/Continue"});
     },
     SETTINGS},
    {"SaveProgress", "LoginPanel", [](Driver& game) { TapInSettings(game, {"SaveProgress"}); }, SETTINGS},
    {"DeleteAccount", "DeleteAccountPanel",
     [](Driver& game) {
         // Comes before the settings open, so that they are built for a signed-in player and offer
         // the account's deletion.
         SetLoginType(LoginType::SignedIn);
         TapInSettings(game, {"Account/Delete"});
     },
     SETTINGS, "DeleteAccountPanel/Panel/Close"},
    {"NoInternet", "NoInternetPanel",
     [](Driver& game) {
         game.Simulation().device.isOnline = false;
         TapInSettings(game, {"SignIn"});
     },
     SETTINGS},
    {"GiftCode", "Form/Redeem",
     [](Driver& game) {
         WinKeysUpTo(15);
         TapInSettings(game, {"Support/GiftCode"});
     }},
    {"Subscription", "Consent",
     [](Driver& game) {
         WinKeysUpTo(15);
         DataController::instance->SaveData(false);
         // The menu is entered again after the save, so that it is built with the new keys.
         EnterQuietMenu(game);
         TapThrough(game, {"SubscribeButton"});
     }},
};

class MenuPanel : public Journey, public testing::WithParamInterface<PanelCase> {
protected:
    MenuPanel() { EnterQuietMenu(game); }

    bool Shows(std::string_view path) { return game.Look().AtPath(path) != nullptr; }

    void Open() {
        // Makes sure that the panel is not up already, or the check after opening could pass on a
        // leftover. A failed ASSERT leaves only this function, which is why the callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_FALSE(Shows(GetParam().path));
        GetParam().open(game);
        game.Advance(2);
        ASSERT_TRUE(Shows(GetParam().path)) << game.DescribeScreen();
    }

    void ExpectItAloneToGo() {
        game.Advance(3);
        EXPECT_FALSE(Shows(GetParam().path));
        // One press of the back key must not close the panel and also raise the quit prompt.
        EXPECT_FALSE(Shows("QuitPanel"));
        if (!GetParam().under.empty()) EXPECT_TRUE(Shows(GetParam().under));
    }

    /// One press for each panel that is left, and the next finds the bare map.
    void ExpectTheWayBackToTheMap() {
        // One press is enough, since no row names more than one panel below its own.
        if (Shows(DETAIL) || Shows(SETTINGS)) {
            game.Back();
            game.Advance(SETTLING_SECONDS);
        }
        EXPECT_EQ(UIController::instance->StackLenght(), 0);
        EXPECT_TRUE(UIController::instance->CanBack());
        EXPECT_TRUE(game.Look().TappableAt("Buttons/Zones")) << game.DescribeScreen();
    }
};

TEST_P(MenuPanel, OpensAndClosesByItsButtonAndThenByTheBackKey) {
    ASSERT_NO_FATAL_FAILURE(Open());
    game.TapPath(GetParam().button);
    ExpectItAloneToGo();
    ExpectTheWayBackToTheMap();

    // The second round runs in the same session, so each `open` has to work again on a save and
    // settings that the first has already changed.
    ASSERT_NO_FATAL_FAILURE(Open());
    game.Back();
    ExpectItAloneToGo();
    ExpectTheWayBackToTheMap();
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Every, MenuPanel, testing::ValuesIn(PANELS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sizzlyn
