/*
 * Plays through the restaurant panel of the main menu, with its level list, key box and upgrade
 * tabs, and checks what the save, the wallet and the screen hold afterwards. The fixture opens a
 * quiet menu. A typical test then sets up progress, opens the first restaurant on a tab and acts
 * through taps or direct calls to a handler. The save and the current level are shared singletons,
 * so progress has to be in place before the panel is built from it. Two tests without the fixture
 * check plain functions for the list's layout and for the gold draw.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/Host.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"
#include "foundation/ui/flow/SceneController.h"
#include "menus/levels/FreeGold.h"
#include "menus/levels/LevelBtnController.h"
#include "menus/levels/LevelSelectorController.h"
#include "menus/settings/SettingPanelController.h"
#include "menus/upgrades/IngredientUpgradeController.h"
#include "menus/upgrades/LevelSelectHelper.h"
#include "menus/upgrades/MachineUpgradeController.h"
#include "progression/levels/LevelListScroll.h"
#include "progression/levels/LevelStart.h"
#include "scenes/kitchens/KitchenPlan.h"
#include "tests/support/Journey.h"
#include "tools/driver/MenuStaging.h"

namespace sizzlyn {
namespace {

// Names the handler behind a button. TapAction and TappableFor find the button by this name, so
// renaming the handler means changing it here too.
constexpr std::string_view PLAY = "LevelSelectorController::OnClickPlay";
constexpr std::string_view UPGRADE = "UpgradeScreen::OnClickUpgrade";
constexpr int OVEN = 1500;

class RestaurantPanel : public Journey {
protected:
    RestaurantPanel() { EnterQuietMenu(game); }

    static DataController& Data() { return *DataController::instance; }
    // Looked up anew at each call, because the selector goes away with its scene. The result is
    // dereferenced, so the level tab has to be open.
    static LevelSelectorController& Selector() { return *Find<LevelSelectorController>(); }
    static int SelectedLevel() { return LevelDataController::instance->currentLevel->id; }
    bool Shows(std::string_view text) const { return game.Look().WithText(text) != nullptr; }
};

TEST(LevelList, PutsTheBoxInTheFirstFreePlaceAndKeepsALevelInTheMiddleRow) {
    using Rows = std::vector<LevelRow>;
    // Rows hold three places and the flag marks the row with the box. Five levels leave the third
    // place of row two to the box, six fill both rows and push it into a row of its own, and
    // without a box four levels simply end in a short row.
    EXPECT_EQ(LevelRowsUpTo(5, true), (Rows{{{1, 2, 3}}, {{4, 5}, true}}));
    EXPECT_EQ(LevelRowsUpTo(6, true), (Rows{{{1, 2, 3}}, {{4, 5, 6}}, {{}, true}}));
    EXPECT_EQ(LevelRowsUpTo(4, false), (Rows{{{1, 2, 3}}, {{4}}}));

    EXPECT_EQ(LevelListScroll::OffsetOf(5, 2), 0);
    EXPECT_EQ(LevelListScroll::OffsetOf(6, 5), 0);
    // Level 5 sits in the second row here and in the checks on either side, yet its offset goes
    // from 0 to 241 to 468 as the first argument grows from 6 to 7 to 13. The offset thus depends
    // on the list's length as well as on the level.
    EXPECT_EQ(LevelListScroll::OffsetOf(7, 5), 241);
    EXPECT_EQ(LevelListScroll::OffsetOf(13, 5), 468);
}

TEST(FreeGoldDraw, IsMostlySmallAndNeverOutOfRange) {
    // The fixed seed repeats the same draws on each run, so the count below cannot fail by chance.
    Random random(1);
    int small = 0;
    for (int i = 0; i < 2000; ++i) {
        const int gold = FreeGold::Draw(random);
        ASSERT_TRUE(gold >= 100 && gold < 500) << gold;
        small += gold < 200 ? 1 : 0;
    }
    // 1400 of 2000 is a share of 70 percent, and the tolerance accepts 1320 to 1480. Chance alone
    // spreads such a count by about 20, so 80 is wide enough for another seed as well.
    EXPECT_NEAR(small, 1400, 80);
}

TEST_F(RestaurantPanel, PlayChargesOnceHoweverOftenItIsTapped) {
    WinKeysUpTo(2);
    OpenFirstRestaurant(game, MenuTab::LEVELS);
    Selector().GetLevelBtn(1, 4)->OnSelectLevel();
    EXPECT_EQ(SelectedLevel(), 3) << "level 4 is locked";

    Data().AddItem(ItemType::Double_Coin, 2);
    // Read after the two are added, so the last check measures only what choosing the item and
    // starting the level take away.
    const int stock = Data().GetItemQuantity(ItemType::Double_Coin);
    LevelDataController::instance->AddItem(ItemType::Double_Coin);
    game.TapAction(PLAY);
    // Calls the handler directly on each frame until the scene change destroys the selector, which
    // covers the time when the button itself may no longer take taps. Finding it again on each
    // pass avoids a stale pointer after Step.
    while (auto* selector = Find<LevelSelectorController>()) {
        selector->OnClickPlay();
        game.Step();
    }
    game.WaitForScene("Restaurant19");
    EXPECT_EQ(Data().Energy(), MAX_ENERGY - 1);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Double_Coin), stock - 1);
}

TEST_F(RestaurantPanel, PlayStartsTheLevelOnItsCardThoughAnEventsListChoseAnotherMeanwhile) {
    WinKeysUpTo(2);
    OpenFirstRestaurant(game, MenuTab::LEVELS);
    Selector().GetLevelBtn(1, 3)->OnSelectLevel();
    // Replaces the shared current level while the card still shows level 3. Play has to go by the
    // card, or the event's level would start.
    LevelDataController::instance->LoadLevel(FIRST_EVENT_CHAPTER, 1);

    game.TapAction(PLAY);
    game.WaitForScene("Restaurant19");
    EXPECT_EQ(LevelDataController::instance->currentLevel->Id(), (LevelId{1, 3}));
}

TEST_F(RestaurantPanel, ALevelWithoutATableIsNeitherPlayedNorCharged) {
    RestaurantData& cafe = Data().restaurantDatas.front();
    // The first number past the restaurant's table: with 20 levels it would be 21.
    const int phantom = cafe.LevelCount() + 1;
    WinKeysUpTo(phantom - 1);
    // Stretches the last group by one, so the list gets a button for a level that has no data.
    // This has to happen before the panel opens.
    cafe.levelProgressLock.back() = phantom;
    OpenFirstRestaurant(game, MenuTab::LEVELS);
    Selector().GetLevelBtn(1, phantom - 1)->OnSelectLevel();
    Selector().GetLevelBtn(1, phantom)->OnSelectLevel();
    Selector().OnClickPlay();

    // The settings can start a level by typed numbers, a second way in that has to refuse the same
    // level. The checks below cover both attempts: the menu is still active and no energy is gone.
    const SettingPanelController& settings = *Find<SettingPanelController>();
    settings.ChapterInf->SetText("1");
    settings.LevelInf->SetText(std::to_string(phantom));
    settings.PlayAnyLevel();
    game.Advance(2);
    EXPECT_EQ(Scenes().ActiveName(), SceneNames::MAIN_MENU);
    EXPECT_EQ(Data().Energy(), MAX_ENERGY);
}

TEST_F(RestaurantPanel, TheMenusDoWithoutTheRestaurantsTables) {
    WinKeysUpTo(20);
    // One table is left first and then none. The other order would grow the list from 0 to 1 and
    // put in a blank entry instead of the real first restaurant.
    for (const std::size_t left : {1, 0}) {
        Data().restaurantDatas.resize(left);
        game.LoadScene(SceneNames::ZONES);
        game.Advance(1);
        game.LoadScene(SceneNames::MAIN_MENU);
        game.Advance(3);
        DismissPopups(game);
        // Restaurant 2 has no table in either pass, so choosing it must not produce level buttons.
        Find<MainMenuController>()->OnSelectRestaurant(2);
        game.Advance(1);
        EXPECT_EQ(Find<LevelBtnController>(), nullptr);
        DismissPopups(game);
        for (const int tab : {MenuTab::LEVELS, MenuTab::INGREDIENTS, MenuTab::MACHINES}) OpenFirstRestaurant(game, tab);
    }
}

TEST_F(RestaurantPanel, AWalkThroughIsKeptUntilThereIsEnergyAndThenShownOnce) {
    // An empty scene stands in for the walk-through, since only the scene's name matters here.
    Scenes().Register("Restaurant19_4", [](Object&) {});
    const int puddings = Data().GetItemQuantity(ItemType::Pudding);
    Data().currentChapter = 1;
    LevelDataController::instance->LoadLevel(1, 13);

    Data().SetEnergy(0);
    EXPECT_FALSE(StartLevel({1, 13}));
    // A start that is refused for lack of energy must leave the walk-through unmarked, or the
    // player would miss it.
    EXPECT_FALSE(Data().IsTutorialCompleted(1111113));

    Data().AddUnlimitedEnergy(30);
    // The same call leads to the walk-through first and to the kitchen the second time. The
    // puddings stay at three more in both rounds, so they are given once.
    for (const std::string_view scene : {"Restaurant19_4", "Restaurant19"}) {
        ASSERT_TRUE(StartLevel({1, 13}));
        game.WaitForScene(scene);
        EXPECT_EQ(Data().GetItemQuantity(ItemType::Pudding), puddings + 3);
    }
}

TEST_F(RestaurantPanel, TheLastKeyOfAGroupOpensItsBoxAndListsTheNextGroup) {
    WinKeysUpTo(5);
    const int rubies = Data().Ruby();
    // The last argument is the level just won. Its key is still on the way when the panel opens,
    // hence 4/5 first and 5/5 after the wait.
    OpenFirstRestaurant(game, MenuTab::LEVELS, 5);
    EXPECT_TRUE(Shows("4/5"));
    EXPECT_EQ(Selector().GetLevelBtn(1, 6), nullptr);

    game.Advance(3.5);
    EXPECT_TRUE(Shows("5/5"));
    game.TapPath("KeyBox");
    EXPECT_EQ(game.Look().TappableAt("Tabs/Machines"), nullptr) << "leaving would lose the reward";
    // Back is pressed while the reward waits. The claim button must still be there afterwards,
    // which the next tap relies on.
    game.Back();
    game.TapAction("RewardPanelController::OnClickClaim");
    game.Advance(3);

    EXPECT_EQ(Data().Ruby(), rubies + 10);
    EXPECT_EQ(SelectedLevel(), 6);
    EXPECT_EQ(FindAll<KeyBoxBtnController>().size(), 1U);
    Selector().FocusBoxKey();
    game.Advance(1);
    EXPECT_TRUE(Shows("5/10"));
}

/// A first group whose keys are all in, and the level that was just won, or 0.
struct AfterACompleteGroup {
    std::string_view name;
    int justWon;
    std::string_view boxCount;
};

// The fixture already brings the test base class, so only the parameter interface is added.
// TestWithParam would bring in that base a second time.
class CompleteGroup : public RestaurantPanel, public testing::WithParamInterface<AfterACompleteGroup> {};

TEST_P(CompleteGroup, IsFollowedByTheNextGroupsLevels) {
    WinKeysUpTo(5);
    // A replay that is won gives no new key.
    if (GetParam().justWon > 0) Data().SetLevelState(1, GetParam().justWon, 3);
    OpenFirstRestaurant(game, MenuTab::LEVELS, GetParam().justWon);
    game.Advance(2);

    for (int level = 6; level <= 10; ++level) EXPECT_NE(Selector().GetLevelBtn(1, level), nullptr) << level;
    EXPECT_EQ(Selector().GetLevelBtn(1, 11), nullptr);
    Selector().FocusBoxKey();
    game.Advance(1);
    EXPECT_EQ(Find<KeyBoxBtnController>()->keyCountText->Text(), GetParam().boxCount);
}

INSTANTIATE_TEST_SUITE_P(, CompleteGroup,
                         testing::Values(AfterACompleteGroup{"LaterOn", 0, "5/10"},
                                         AfterACompleteGroup{"AfterAReplayWithoutAKey", 5, "5/5"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RestaurantPanel, AnUnfilledBoxLeadsToTheLevelThatLacksItsKey) {
    WinKeysUpTo(15);
    // Has to follow WinKeysUpTo, because it takes back one of the 15 keys. The box then counts 14
    // and leads to level 11.
    Data().SetLevelState(1, 11, 1);
    OpenFirstRestaurant(game, MenuTab::LEVELS);
    Selector().GetLevelBtn(1, 15)->OnSelectLevel();
    game.Advance(1);
    Selector().FocusBoxKey();
    game.Advance(2);

    game.TapPath("KeyBox");
    EXPECT_TRUE(Shows("14/15"));
    game.TapAction("KeyPanelController::OnClickContinue");
    EXPECT_EQ(SelectedLevel(), 11);
}

TEST_F(RestaurantPanel, TheLastBoxCompletesTheRestaurant) {
    WinKeysUpTo(20);
    OpenFirstRestaurant(game, MenuTab::LEVELS);
    game.Advance(2);
    game.TapPath("KeyBox");
    game.TapAction("RewardPanelController::OnClickClaim");
    EXPECT_TRUE(Data().HasRestaurantRewarded(1));
}

TEST_F(RestaurantPanel, OnlyTheExtraJobStaysPlayableAfterThreeWins) {
    GrantKeys(12);
    OpenFirstRestaurant(game, MenuTab::LEVELS);
    Selector().GetLevelBtn(1, 12)->OnSelectLevel();
    EXPECT_EQ(game.Look().TappableFor(PLAY), nullptr);

    game.TapAction("LevelSelectorController::OnFindExtraJob");
    EXPECT_EQ(SelectedLevel(), Data().extraJobData.GetExtraJobId(1));
    EXPECT_NE(game.Look().TappableFor(PLAY), nullptr);
}

TEST_F(RestaurantPanel, AnUpgradeIsPaidOnceInGoldOrMadeUpInRubies) {
    WinKeysUpTo(7);
    Data().currentChapter = 1;
    // Exactly the price of one upgrade, so a second charge could not be paid and the next upgrade
    // has to go through rubies.
    Data().SetGold(Data().GetMachineUpgradeCost(OVEN));
    Data().SetRuby(100);
    OpenFirstRestaurant(game, MenuTab::MACHINES);
    // A weak handle: had the second tap on the tab rebuilt the screen, it would be dead at the
    // check below.
    const Ref<MachineUpgradeController> screen = Find<MachineUpgradeController>();
    game.TapPath("Tabs/Machines");
    ASSERT_TRUE(IsAlive(screen)) << "a second tap on the tab leaves it be";

    game.TapAction(UPGRADE);
    // Comes right after the tap, before any time passes, so a handler that accepts both calls
    // would reach level 3.
    screen->OnClickUpgrade();
    game.Advance(1);
    EXPECT_EQ(Data().GetMachineLevel(OVEN), 2);
    EXPECT_EQ(Data().Gold(), 0);

    game.TapAction(UPGRADE);
    EXPECT_EQ(Data().GetMachineLevel(OVEN), 2);
    game.TapAction("UpgradeWithRubyPanel::OnClickUpgrade");
    game.Advance(1.5);
    EXPECT_EQ(Data().GetMachineLevel(OVEN), 3);
    EXPECT_EQ(game.Look().TappableFor(UPGRADE), nullptr);
}

TEST_F(RestaurantPanel, AnUpgradeShowsAsAGainOnlyWhatItChanges) {
    constexpr int TEA_MAKER = 1510;  // It brews as fast at every level, and there are more of it.
    WinKeysUpTo(7);
    Data().currentChapter = 1;
    OpenFirstRestaurant(game, MenuTab::MACHINES);
    MachineUpgradeController& screen = *Find<MachineUpgradeController>();
    // Searches by id through a projection. The result is dereferenced twice, once for the iterator
    // and once for the pointer it holds, so the id must be among the buttons.
    screen.Select(**std::ranges::find(screen.buttons, TEA_MAKER, [](const auto& button) { return button->id; }));
    game.Advance(1);

    EXPECT_EQ(screen.cookDuration.upgraded->PlainText(), screen.cookDuration.current->PlainText());
    EXPECT_EQ(screen.cookDuration.upgraded->color, screen.cookDuration.current->color);
    EXPECT_NE(screen.machineCount.upgraded->PlainText(), screen.machineCount.current->PlainText());
    EXPECT_EQ(screen.machineCount.upgraded->color, screen.machineCount.gain);
    // Keeps the check above meaningful: if both colours were equal, a gain would not stand out.
    EXPECT_NE(screen.machineCount.gain, screen.machineCount.current->color);
}

TEST_F(RestaurantPanel, FreeGoldIsOfferedOnceToAWinnerWhoCanAffordNothing) {
    WinKeysUpTo(7);
    const auto isOfferedOnLeavingWith = [this](int gold) {
        Data().SetGold(gold);
        OpenFirstRestaurant(game, MenuTab::INGREDIENTS, 7);
        game.Back();
        game.Advance(1);
        const bool isOffered = game.Look().WithType("FreeCoinPanelController") != nullptr;
        DismissPopups(game);
        return isOffered;
    };
    // The order of the three calls matters, since they share one save. The wealthy visit must not
    // use up the offer, the first poor one gets it, and the second finds it spent.
    EXPECT_FALSE(isOfferedOnLeavingWith(10'000));
    EXPECT_TRUE(isOfferedOnLeavingWith(0));
    EXPECT_FALSE(isOfferedOnLeavingWith(0));
}

TEST_F(RestaurantPanel, ACrateIsUnpackedOnceUnlockedAndExplainsItselfUntilThen) {
    WinKeysUpTo(2);
    OpenFirstRestaurant(game, MenuTab::INGREDIENTS);
    game.Advance(1);
    EXPECT_EQ(Prefs().GetInt("box_open1000"), 1);
    EXPECT_EQ(Prefs().GetInt("box_open15"), 0);

    game.TapPath("cream");
    game.Advance(0.5);
    EXPECT_TRUE(Shows("Continue playing to unlock this ingredient"));
    EXPECT_NE(Find<IngredientUpgradeController>()->Selected()->id, 15);

    game.Back();
    game.Advance(0.5);
    game.Back();
    game.Advance(0.5);
    EXPECT_FALSE(Find<DetailPanelController>()->IsOpen());
    // The search includes inactive objects, so it proves that the screen is destroyed and not
    // merely hidden.
    EXPECT_EQ(Find<IngredientUpgradeController>(Search::IncludeInactive), nullptr);
}

TEST_F(RestaurantPanel, EveryRestaurantHasAPictureAndAFittingNameForEachUpgrade) {
    GrantKeys(1000);
    DetailPanelController& detail = *Find<DetailPanelController>();
    for (const KitchenPlan& plan : AllKitchens()) {
        if (IsEventChapter(plan.chapter)) continue;
        // OpenDetailPanel takes only the tab and gets the restaurant from the current chapter, so
        // this has to be set first.
        Data().currentChapter = plan.chapter;
        for (const int tab : {MenuTab::INGREDIENTS, MenuTab::MACHINES}) {
            detail.OpenDetailPanel(tab);
            game.Advance(1);
            for (const auto& button : Find<UpgradeScreen>()->buttons)
                EXPECT_NE(button->Sprite(), "") << button->nameKey;
            for (const Node& node : game.Look().nodes)
                EXPECT_FALSE(node.text && node.text->overflows) << plan.key << ": " << node.path;
        }
    }
}

TEST_F(RestaurantPanel, UpgradesAreSuggestedAfterLevelSevenAndAtMostTwiceAnHour) {
    Data().currentChapter = 1;
    Data().SetGold(10'000);
    WinKeysUpTo(6);
    EXPECT_FALSE(LevelSelectHelper::CanUpgradeMachine());
    WinKeysUpTo(7);
    LevelDataController::instance->LoadLevel(1, 8);
    EXPECT_TRUE(LevelSelectHelper::CanShowHelper());

    Find<LevelSelectHelper>()->OpenHelperPanel();
    // 1700 seconds are just short of half an hour, and the 200 added below make 1900, just past
    // it. That is the pause behind twice an hour.
    game.Simulation().clock.Advance(1700);
    EXPECT_FALSE(LevelSelectHelper::CanShowHelper());
    game.Simulation().clock.Advance(200);
    EXPECT_TRUE(LevelSelectHelper::CanShowHelper());
}

}  // namespace

}  // namespace sizzlyn
