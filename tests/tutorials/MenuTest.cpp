/*
 * Drives the real game through the menu's tutorials and checks what each leaves behind in the
 * saved data and on the back key. Apart from the new player's test, the order is the same: enter
 * the quiet menu, change progress and stock, and only then open the restaurant, so that it opens
 * upon that state. TapPage carries the tests from page to page and ties each page to the control
 * under its spotlight. The parameterised part at the end times three pointers, from their popup
 * sound to their page.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/widgets/Label.h"
#include "foundation/data/content/ItemType.h"
#include "foundation/ui/Sounds.h"
#include "foundation/ui/panels/UIController.h"
#include "menus/upgrades/MachineUpgradeController.h"
#include "scenes/tutorials/MenuTutorials.h"
#include "tests/support/Journey.h"
#include "tools/dev/bot/Bot.h"
#include "tools/driver/MenuStaging.h"
#include "tutorials/menu/MenuPopups.h"

namespace sizzlyn {
namespace {

constexpr int OVEN = 1500, PLATES = 1505;

DataController& Data() {
    return *DataController::instance;
}

/// The first restaurant's machines, once the oven has been upgraded and the plates are next.
void OpenThePlatesLesson(Driver& game) {
    EnterQuietMenu(game);
    WinKeysUpTo(3);
    Data().SetGold(5000);
    // SetMachineLevel is given no chapter, so the current chapter is set before it.
    Data().currentChapter = 1;
    Data().SetMachineLevel(OVEN, 2);
    OpenFirstRestaurant(game, MenuTab::MACHINES);
}

class MenuTutorials : public Journey {
protected:
    /// Waits for the page with that action, checks that its spotlight is on the control with the other, and taps it.
    void TapPage(std::string_view action, std::string_view control) {
        // The condition moves the game on by half a second itself before each look.
        const auto isUp = [&] {
            game.Advance(0.5);
            return game.Look().TappableFor(action) != nullptr;
        };
        // A failure here returns from TapPage alone; the calling test runs on.
        ASSERT_TRUE(game.AdvanceUntil(isUp, 10)) << action;
        game.Advance(0.5);
        const View view = game.Look();
        const Vec2 spot = view.TappableFor(action)->rect.Centre();
        // The control is matched by the end of its action, so the page's own button has to be
        // ruled out: "ItemSelectTutorialPanel::OnClick" also ends with "OnClick" and would
        // otherwise match itself.
        EXPECT_TRUE(std::ranges::any_of(view.nodes, [&](const Node& node) {
            return node.control && node.control->action.ends_with(control) && node.control->action != action &&
                   node.rect.Contains(spot);
        })) << action;
        game.Tap(spot);
    }

    void EnterMenuWithout(int tutorialId) {
        EnterQuietMenu(game);
        // Erasing comes after entering, so that the id is gone whatever the quiet menu put in the
        // list. The other ids stay, and an id that is not there is no error.
        std::erase(Data().GetTutorialData(), tutorialId);
    }

    static bool CanBack() { return UIController::instance->CanBack(); }

    /// What the upgrade button says, as shown.
    std::vector<std::string> UpgradeButtonSays() {
        // Texts come in the order of the view's nodes. A free upgrade gives one entry, a paid one
        // two.
        std::vector<std::string> texts;
        for (const Node& node : game.Look().nodes)
            if (node.path.find("/Cost/Upgrade/") != std::string::npos && node.text) texts.push_back(node.text->shown);
        return texts;
    }
};

TEST_F(MenuTutorials, ANewPlayerIsLedFromTheFirstWinToTheSecondLevel) {
    game.TapAction("LoginController::OnBtnPlayClick");
    game.WaitForScene(SceneNames::FIRST_TUTORIAL);
    ASSERT_TRUE(Bot(game).Play().IsWon());
    game.TapAction("WinPanelController::OnClickContinue");
    game.WaitForScene(SceneNames::MAIN_MENU);
    game.Advance(5);
    // The restaurant is picked by a direct call; the first page to be tapped is the one over the
    // play button.
    Find<MainMenuController>()->OnSelectRestaurant(1);

    TapPage("PlayBtnTutorialPanel::OnClick", "OnClickPlay");
    game.WaitForScene("Restaurant19");
    EXPECT_EQ(LevelDataController::instance->currentLevel->id, 2);
    EXPECT_TRUE(Data().IsTutorialCompleted(201));
}

TEST_F(MenuTutorials, TheOvenAndThenThePlatesAreUpgradedForNothing) {
    EnterQuietMenu(game);
    WinKeysUpTo(3);
    Data().SetGold(5000);
    OpenFirstRestaurant(game, MenuTab::MACHINES);

    // The back key has to be blocked at the start of both rounds, so it is not freed between the
    // oven and the plates.
    for (const int machine : {OVEN, PLATES}) {
        EXPECT_FALSE(CanBack());
        TapPage("UpgradeTutorial::OnClickMachine", "OnSelectMachine");
        EXPECT_EQ(Data().GetMachineLevel(machine), 1);
        game.Advance(1);
        // Comparing the whole list also shows that no price stands beside the word.
        EXPECT_EQ(UpgradeButtonSays(), std::vector<std::string>{Tr("upgrades_free")});
        TapPage("UpgradeTutorial::OnClickUpgrade", "OnClickUpgrade");
        EXPECT_EQ(Data().GetMachineLevel(machine), 2);
    }
    game.Advance(1);
    EXPECT_EQ(UpgradeButtonSays().size(), 2u) << "the upgrade and its price";
    EXPECT_TRUE(CanBack());
    // The gold is what it was at the start, so neither upgrade was charged.
    EXPECT_EQ(Data().Gold(), 5000);
}

TEST_F(MenuTutorials, TheFirstFullKeyBoxIsOpened) {
    EnterMenuWithout(KeyBoxBtnController::TUTORIAL_ID);
    WinKeysUpTo(5);
    OpenFirstRestaurant(game, MenuTab::LEVELS, 5);
    TapPage("MysteryBoxTutorialPanel::OnClick", "OnClickBox");
    EXPECT_TRUE(CanBack());
    game.Advance(4);
    EXPECT_TRUE(game.Look().WithType("RewardItemController"));
}

TEST_F(MenuTutorials, TheSecondWinsPointerFreesTheBackKeyWhenNoLevelStarts) {
    EnterMenuWithout(DetailPanelController::SECOND_WIN_TUTORIAL_ID);
    WinKeysUpTo(10);
    // Chapter 1, level 11, state 1: this is the level that the pointer selects below.
    Data().SetLevelState(1, 11, 1);
    OpenFirstRestaurant(game, MenuTab::LEVELS);
    TapPage("Level6_2TutorialPanel::OnClickLevelBtnTut", "OnSelectLevel");
    EXPECT_EQ(LevelDataController::instance->currentLevel->id, 11);

    // Energy runs out only after the level is chosen, so the tap still reaches the play button but
    // no level starts. The back key must be freed on that path too.
    Data().SetEnergy(0);
    TapPage("Level6_2TutorialPanel::OnClickPlay", "OnClickPlay");
    game.Advance(2);
    EXPECT_EQ(game.Look().scene, SceneNames::MAIN_MENU);
    EXPECT_TRUE(CanBack());
}

TEST_F(MenuTutorials, ANewBoosterIsTakenAlong) {
    EnterMenuWithout(ItemType::Anti_OverCook);
    WinKeysUpTo(12);
    Data().AddItem(ItemType::Anti_OverCook, 1);
    OpenFirstRestaurant(game, MenuTab::LEVELS);
    TapPage("ItemSelectTutorialPanel::OnClick", "OnClick");
    EXPECT_TRUE(LevelDataController::instance->CheckItemActive(ItemType::Anti_OverCook));
    EXPECT_TRUE(CanBack());
}

TEST_F(MenuTutorials, WithoutStockTheHintLeadsToTheFreeUnitAndBack) {
    constexpr int BOOSTER = ItemType::Anti_OverCook;
    // Two lessons are made due. BOOSTER + 1 brings the hint while there is no stock, as the test
    // of the shop's pointer does with that id alone; BOOSTER brings it again once a unit is owned.
    EnterMenuWithout(BOOSTER + 1);
    std::erase(Data().GetTutorialData(), BOOSTER);
    WinKeysUpTo(11);
    OpenFirstRestaurant(game, MenuTab::LEVELS);
    TapPage("ItemSelectTutorialPanel::OnClick", "OnClick");
    TapPage("FreeItemTutorialPanel::OnClick", "OnClickBuy");
    EXPECT_TRUE(Data().HasClaimFree(BOOSTER));
    EXPECT_GT(Data().GetItemQuantity(BOOSTER), 0);

    game.Advance(2);
    game.Back();
    // The same page comes a second time, but now there is a unit, so the tap activates the booster
    // instead of leading to the shop.
    TapPage("ItemSelectTutorialPanel::OnClick", "OnClick");
    EXPECT_TRUE(LevelDataController::instance->CheckItemActive(BOOSTER));
}

TEST_F(MenuTutorials, ThePlatesLessonGoesWithItsPanel) {
    OpenThePlatesLesson(game);
    ASSERT_TRUE(Find<Tutor>());

    game.Back();
    game.Advance(2);
    EXPECT_TRUE(game.Look().TappableAt("Restaurant1"));
}

TEST_F(MenuTutorials, TheFreeUnitsPointerGoesWithTheShop) {
    EnterMenuWithout(ItemType::Anti_OverCook + 1);
    WinKeysUpTo(11);
    OpenFirstRestaurant(game, MenuTab::LEVELS);
    TapPage("ItemSelectTutorialPanel::OnClick", "OnClick");
    game.Advance(1);
    ASSERT_TRUE(Find<FreeItemTutorialPanel>());

    game.Back();
    game.Advance(1);
    EXPECT_FALSE(Find<FreeItemTutorialPanel>());
    EXPECT_FALSE(Data().HasClaimFree(ItemType::Anti_OverCook));
}

TEST_F(MenuTutorials, AKeyBoxThatFillsAsItsPanelClosesKeepsItsLesson) {
    EnterMenuWithout(KeyBoxBtnController::TUTORIAL_ID);
    WinKeysUpTo(5);
    OpenFirstRestaurant(game, MenuTab::LEVELS, 5);
    // The back key is pressed 0.6 seconds after the counter shows a full box. The lesson must
    // neither open over the closed panel nor count as completed, or the player would miss it.
    ASSERT_TRUE(game.AdvanceUntil([] { return Find<KeyBoxBtnController>()->keyCountText->Text() == "5/5"; }));
    game.Advance(0.6);
    game.Back();
    game.Advance(1);
    EXPECT_FALSE(Find<Tutor>());
    EXPECT_FALSE(Data().IsTutorialCompleted(KeyBoxBtnController::TUTORIAL_ID));
}

TEST_F(MenuTutorials, TheUpgradeHintOpensTheMachinesButNotAtOnce) {
    EnterQuietMenu(game);
    OpenFirstRestaurant(game, MenuTab::LEVELS);
    Template<ToolPanelTutorial>(AddMenuTutor<ToolPanelTutorial>).Instantiate();
    game.Advance(0.5);
    // While the page waits, nothing at all can be tapped, not even the tab it will point to.
    EXPECT_TRUE(std::ranges::none_of(game.Look().nodes, &Node::IsTappable));
    TapPage("ToolPanelTutorial::OnClick", "OnClickMachineUpgrade");
    EXPECT_TRUE(Find<MachineUpgradeController>());
}

/// A pointer whose page waits a little, and how it is brought up.
struct WaitingPointer {
    // Becomes the name of the test, so it must be unique and made of letters and digits.
    std::string_view name;
    std::string_view pageAction;
    // A plain function pointer: it takes free functions and lambdas without captures.
    void (*stage)(Driver& game);
};

class PointersThatWait : public MenuTutorials, public testing::WithParamInterface<WaitingPointer> {};

TEST_P(PointersThatWait, AreHeardAsTheyOpenRatherThanAsTheirPageComes) {
    constexpr double LEAST_WAIT = 0.5;

    std::size_t counted = 0;
    std::optional<double> soundAt, pageAt;
    // Set before the stage runs, so that a sound or page during the opening is caught as well.
    game.afterStep = [&] {
        const std::vector<std::string>& heard = game.Simulation().audio.effects;
        // The index outlives each step, so each sound is looked at once. A later popup sound
        // replaces an earlier time, while the page keeps its first.
        for (; counted < heard.size(); ++counted)
            if (heard[counted] == Sounds::POPUP) soundAt = Time::Now(TimeBase::Real);
        if (!pageAt && game.Look().TappableFor(GetParam().pageAction)) pageAt = Time::Now(TimeBase::Real);
    };
    GetParam().stage(game);
    ASSERT_TRUE(game.AdvanceUntil([&] { return pageAt.has_value(); }, 5));

    ASSERT_TRUE(soundAt);
    // Times are read only after a step, hence the slack: a gap of 0.46 seconds passes and one of
    // 0.40 fails.
    EXPECT_GE(*pageAt - *soundAt, LEAST_WAIT - 0.05);
}

INSTANTIATE_TEST_SUITE_P(
    , PointersThatWait,
    testing::Values(WaitingPointer{"TheUpgradeTab", "ToolPanelTutorial::OnClick",
                                   [](Driver& game) {
                                       EnterQuietMenu(game);
                                       OpenFirstRestaurant(game, MenuTab::LEVELS);
                                       Template<ToolPanelTutorial>(AddMenuTutor<ToolPanelTutorial>).Instantiate();
                                   }},
                    WaitingPointer{"ANewBooster", "ItemSelectTutorialPanel::OnClick",
                                   [](Driver& game) {
                                       EnterQuietMenu(game);
                                       // Repeats EnterMenuWithout, which is a protected member of
                                       // the fixture and out of reach here.
                                       std::erase(Data().GetTutorialData(), ItemType::Anti_OverCook);
                                       WinKeysUpTo(12);
                                       Data().AddItem(ItemType::Anti_OverCook, 1);
                                       OpenFirstRestaurant(game, MenuTab::LEVELS);
                                   }},
                    WaitingPointer{"ThePlates", "UpgradeTutorial::OnClickMachine", OpenThePlatesLesson}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sizzlyn
