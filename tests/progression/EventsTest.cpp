/*
 * Plays the weekly event restaurants from their plots in the main menu: opening the level list,
 * starting levels, collecting the boxes and coming back in a later week. OpenList has to come
 * before StartFocusedLevel, which relies on the list having moved to the next level to play.
 * Progress is read from EventDataController, rewards from the player's data.
 */
#include "foundation/data/EventDataController.h"
#include "foundation/data/content/ItemType.h"
#include "foundation/ui/flow/SceneController.h"
#include "play/level/GameController.h"
#include "play/panels/LosePanelController.h"
#include "progression/events/EventLevelBtnContainer.h"
#include "progression/events/EventLevelSelectorController.h"
#include "tests/progression/ProgressionTest.h"

namespace sizzlyn {
namespace {

constexpr int FESTIVAL = 51, FAIR = 52;

class EventRestaurant : public ProgressionTest {
protected:
    EventRestaurant() : ProgressionTest(4) { VisitMenu(game); }

    static EventDataController& Events() { return *EventDataController::instance; }

    void OpenList(std::string_view stall) {
        game.TapPath(stall);
        game.TapAction("EventRewardIntroController::OnClickPlay");
    }

    // The reference is good only while the level's scene lives, so it must not be used after the
    // return to the menu. The wait at the start gives the list time to settle on its level.
    GameController& StartFocusedLevel() {
        game.Advance(2.5);
        game.TapAction("EventLevelSelectorController::OnClickPlay");
        EXPECT_TRUE(game.AdvanceUntil([] { return Find<GameController>() && Find<GameController>()->isPlaying; }));
        return *Find<GameController>();
    }
};

TEST_F(EventRestaurant, IsPlayedThroughItsThreeBoxesAndWipedByTheNextWeek) {
    const int gold = Data().Gold(), rubies = Data().Ruby(), chances = Data().GetItemQuantity(ItemType::Second_Chance);
    Data().SetRemoveAds(1);
    OpenList("EventPlot1");
    for (int id = 1; id <= 15; ++id) {
        GameController& level = StartFocusedLevel();
        ASSERT_EQ(level.levelData->Id(), (LevelId{FESTIVAL, id}));
        level.OnClickCompleteLevel();
        game.TapAction("WinPanelController::OnClickContinue");
        game.WaitForScene("MainMenu");
        // After levels 5, 10 and 15 a box takes the place of the Play button and must be opened
        // before the next level can start. After the others the list is open again by itself, so
        // the loop goes straight on.
        if (id % 5 != 0) continue;

        game.Advance(3);
        EXPECT_FALSE(Shows("Card/Play"));
        game.TapAction("EventLevelBoxController::OnClickBox");
        TakeReward();
    }
    EXPECT_FALSE(Find<EventLevelBoxController>());
    EXPECT_EQ(Data().Gold(), gold);
    EXPECT_EQ(Data().Ruby(), rubies + 100);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Second_Chance), chances + 3 + 1 + 2);
    EXPECT_GT(Data().UnlimitedEnergyDuration(), 4 * HOUR);

    Relaunch(DAY);
    EXPECT_EQ(Events().GetHighestLevel(FESTIVAL), 15);
    Relaunch(7 * DAY);
    VisitMenu(game);
    OpenList("EventPlot1");
    game.Advance(1);
    EXPECT_EQ(TextAt("KeyBox/Count/Text"), "0/5");
}

TEST_F(EventRestaurant, ClosingItsListOnceTheLevelIsOnItsWayStillStartsItsOwnKitchen) {
    OpenList("EventPlot1");
    game.Advance(2.5);
    game.TapAction("EventLevelSelectorController::OnClickPlay");
    ASSERT_TRUE(game.AdvanceUntil([] { return SceneController::instance->IsChangingScene(); }));
    game.Back();
    // Closing the list now must not clear the chosen event, because the scene still being loaded
    // takes its kitchen from currentChapter.
    Find<EventLevelSelectorController>()->HidePanel();

    ASSERT_TRUE(game.AdvanceUntil([] { return Find<GameController>() && Find<GameController>()->isPlaying; }));
    EXPECT_EQ(Events().currentChapter, FESTIVAL);
    game.Advance(10);  // the first waves come, each with dishes of this kitchen
}

TEST_F(EventRestaurant, ItsCountdownStopsAtZero) {
    JumpClock(4 * DAY);
    game.TapPath("EventPlot2");
    EXPECT_EQ(TextAt("Countdown/Text"), "0h 0m");
    EXPECT_EQ(TextAt("Card/Amount"), "60 mins");
}

TEST_F(EventRestaurant, AReplayWithoutEnergyWorksOnceSomeIsBought) {
    Data().SetEnergy(1);
    Data().SetRuby(40);
    OpenList("EventPlot2");
    const Ref<GameController> lost = StartFocusedLevel();
    lost->losePanel->Init(lost->run);

    game.TapAction("LosePanelController::OnClickReplay");
    game.TapAction("EnergyPanelController::OnClickBuyEnergy");
    game.TapAction("LosePanelController::OnClickReplay");
    // The old controller has to be gone first, or the search could find the lost level instead of
    // its replay. Energy runs 1 to 0 for the first start, to 5 with the refill, and to 4 for the
    // replay.
    ASSERT_TRUE(game.AdvanceUntil([&] { return !lost && Find<GameController>(); }));
    EXPECT_EQ(Find<GameController>()->levelData->Id(), (LevelId{FAIR, 1}));
    EXPECT_EQ(Data().Energy(), 4);
}

}  // namespace

}  // namespace sizzlyn
