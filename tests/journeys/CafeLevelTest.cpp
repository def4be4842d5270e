/*
 * Plays real levels by tapping where stations, plates and buttons stand, and judges them by the
 * panels that come up and by the run's own counts. A test first adjusts the fixture's level data,
 * then opens the level, and then either cooks through a common loop or leaves something undone to
 * provoke a loss. Changes to the data belong before Open, which hands it to the game. A second
 * fixture opens a kitchen in several window shapes and measures its pictures.
 */
#include "engine/draw/Image.h"
#include "engine/draw/Screen.h"
#include "engine/input/TapShield.h"
#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LevelDataController.h"
#include "play/customers/CustomerController.h"
#include "play/customers/CustomerFactory.h"
#include "play/hints/ReadyTavroTutorial.h"
#include "play/level/GameController.h"
#include "scenes/kitchens/Kitchen.h"
#include "scenes/level/Stage.h"
#include "tests/support/Journey.h"
#include "tests/support/SampleContent.h"
#include "tools/driver/OpenLevel.h"

namespace sizzlyn {
namespace {

// TOAST names both the station that the bread is taken from and the dish that customers order.
constexpr int TOAST = 1100, TEA = 1000, OVEN = 1500, PLATES = 1505;

/// Levels of the Breakfast Cafe in which everybody wants one slice of plain toast, played by taps.
class CafeLevel : public Journey {
protected:
    CafeLevel() {
        DataController::instance->LoadLocalData();
        // Gives "1100_100-1000_0": toast at 100 percent and tea at 0, so orders are for toast
        // alone.
        level.foodSpawnPercents[0] = std::to_string(TOAST) + "_100-" + std::to_string(TEA) + "_0";
        level.customerSpeed[0] = 6;
        level.limit[0] = 40;
    }

    void Open() {
        OpenCustomLevel(game, level);
        ASSERT_TRUE(game.AdvanceUntil([] { return Level().isPlaying; }));
    }

    // These look their object up on each call, so nothing is held across a replay. They do not
    // check for null, so the level has to be open.
    static GameController& Level() { return *Find<GameController>(); }
    static const BuiltStation& Station(int id) { return Find<Kitchen>()->Station(id); }
    static BuiltStation::Spot Slot() { return Station(OVEN).SlotsInUse().at(0); }
    static BuiltStation::Spot Plate() { return Station(PLATES).PlatesInUse().at(0); }

    void Tap(Vec3 position) { game.Tap(Screen::FromWorld(position)); }
    void PutBreadIn() { Tap(Station(TOAST).TapPosition()); }

    /// Cooks and serves until play stops.
    void Work(bool tapsPlates = true) {
        // Keeps one slice on its way: a filled plate is dealt with first, then finished toast goes
        // to the plate, and new bread goes in when both are empty. Toast is therefore not left in
        // the oven for want of a plate.
        for (; Level().isPlaying; game.Advance(0.5)) {
            if (Plate().dish != 0) {
                // The plate is tapped only while somebody wants toast. With `tapsPlates` off it is
                // left alone, so that a booster has to do the serving.
                if (tapsPlates && CustomerFactory::instance->CheckFood(TOAST)) Tap(Plate().position);
            } else if (Slot().status == MachineStates::Completed) {
                Tap(Slot().position);
            } else if (Slot().status == MachineStates::Standby) {
                PutBreadIn();
            }
        }
    }

    bool ComesUp(std::string_view panel) {
        // Looks once a second for up to 60 seconds of play. The last look after the loop catches a
        // panel that came up in the final second.
        for (int second = 0; second < 60 && !game.Look().WithType(panel); ++second) game.Advance(1);
        return game.Look().WithType(panel) != nullptr;
    }

    void TakeContinue() {
        // A failed ASSERT returns from this helper alone, so the tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(ComesUp("BuyOrWatchAdsItemPanel"));
        game.TapAction("BuyOrWatchAdsItemPanel::OnClickUseItem");
        ASSERT_TRUE(game.AdvanceUntil([] { return Level().isPlaying; }));
    }

    /// Unlocks a booster and gives the player one.
    static void Give(int itemId) {
        for (ItemData& item : DataController::instance->itemsData.items)
            if (item.id == itemId) item.unlock = "1_1";
        // Adds the difference, so that the player ends with exactly one: from 0 it adds 1, and
        // from 3 it adds -2.
        DataController::instance->AddItem(itemId, 1 - Stock(itemId));
    }

    static int Stock(int itemId) { return DataController::instance->GetItemQuantity(itemId); }

    void SwitchOn(std::initializer_list<int> boosters) {
        // Stock comes first, then the pause panel, where boosters are switched. This needs a level
        // in play, and resumes it afterwards.
        for (const int itemId : boosters) Give(itemId);
        game.TapAction("GameController::OnClickPause");
        for (const int itemId : boosters) game.TapPath("Boosters/Booster" + std::to_string(itemId));
        game.TapAction("PausePanelController::OnClickContinue");
        game.Advance(0.5);
    }

    const CustomerController& FirstCustomer() {
        game.AdvanceUntil([] { return CustomerFactory::instance->CheckFood(TOAST); });
        // An order for toast means that somebody is at the counter. If nobody came in time, at(0)
        // throws.
        return *CustomerFactory::instance->ActiveCustomers().at(0);
    }

    LevelData level = SampleLevel(1, 8);
};

class CafeGoals : public CafeLevel,
                  public testing::WithParamInterface<std::tuple<ObjectiveKind, LimitKind, ConditionKind>> {};

TEST_P(CafeGoals, AreWonByCookingAndServing) {
    std::tie(level.objectiveType[0], level.limitType[0], level.conditionType[0]) = GetParam();
    level.objective[0] = 3;
    // Three guests for a goal of three leaves no room for a miss. Where time is the limit, the 40
    // of the fixture stands.
    if (level.limitType[0] == LimitKind::Customers) level.limit[0] = 3;
    Open();
    Work();
    ASSERT_TRUE(ComesUp("WinPanelController"));
    game.TapAction("WinPanelController::OnClickContinue");
    game.WaitForScene("MainMenu");
}

INSTANTIATE_TEST_SUITE_P(
    Each, CafeGoals,
    testing::Values(std::tuple{ObjectiveKind::Gold, LimitKind::Seconds, ConditionKind::NothingBurned},
                    std::tuple{ObjectiveKind::Hearts, LimitKind::Customers, ConditionKind::NobodyUnserved},
                    std::tuple{ObjectiveKind::Dishes, LimitKind::Customers, ConditionKind::NothingThrownAway}));

TEST_F(CafeLevel, BurnedToastStopsPlayAndASecondChanceSavesIt) {
    level.conditionType[0] = ConditionKind::NothingBurned;
    level.objective[0] = 3;
    Open();
    // The bread is put in and then forgotten, so it burns and breaks the condition. The continue
    // lets the same run go on to a win.
    PutBreadIn();
    ASSERT_NO_FATAL_FAILURE(TakeContinue());
    Work();
    EXPECT_TRUE(ComesUp("WinPanelController"));
}

TEST_F(CafeLevel, ExtraTimeWinsALevelWhoseClockRanOut) {
    level.limit[0] = 5;
    level.objective[0] = 6;
    Open();
    // Nobody cooks before this, so the 5 seconds run out. The continue then gives a clock of 30 to
    // earn the 6 in.
    ASSERT_NO_FATAL_FAILURE(TakeContinue());
    EXPECT_EQ(Level().run.Remaining(), 30);
    Work();
    EXPECT_TRUE(ComesUp("WinPanelController"));
    EXPECT_EQ(Stock(ItemType::Add_Seconds), 2);
}

TEST_F(CafeLevel, ExtraCustomersWinALevelWhoseGuestsWalkedOut) {
    level.limitType[0] = LimitKind::Customers;
    level.objectiveType[0] = ObjectiveKind::Dishes;
    level.limit[0] = level.objective[0] = 3;
    Open();
    ASSERT_NO_FATAL_FAILURE(TakeContinue());
    // The continue brings new guests but does not forgive the old ones: the three who left are
    // still counted. With all three gone, the goal of three dishes needs the extra guests.
    EXPECT_EQ(Level().run.totalUnservedCustomer, 3);
    Work();
    EXPECT_TRUE(ComesUp("WinPanelController"));
    EXPECT_EQ(Stock(ItemType::Add_Customers), 2);
}

TEST_F(CafeLevel, ThrowingToastAwayLosesAndAReplayStartsAfresh) {
    level.conditionType[0] = ConditionKind::NothingThrownAway;
    level.waves[0] = "2_2_2";
    Open();
    PutBreadIn();
    ASSERT_TRUE(game.AdvanceUntil([] { return Slot().status == MachineStates::Completed; }));
    Tap(Slot().position);
    game.Advance(1);
    // The toast has just been moved to the plate, and two taps in a row there throw it away, where
    // Work taps once to serve.
    Tap(Plate().position);
    Tap(Plate().position);

    game.TapAction("BuyOrWatchAdsItemPanel::OnClickClose");
    game.TapAction("LosePanelController::OnClickReplay");
    game.Advance(5);
    EXPECT_TRUE(Level().isPlaying);
    // The discarded toast belonged to the lost run, and a replay that kept it would break the
    // condition from the start.
    EXPECT_TRUE(Level().run.throwFoods.empty());

    game.TapAction("GameController::OnClickPause");
    game.TapAction("PausePanelController::OnClickExit");
    game.TapAction("PausePanelController::OnClickQuit");
    game.WaitForScene("MainMenu");
}

TEST_F(CafeLevel, BoostersCookAtOnceKeepFoodFromBurningAndServeIt) {
    level.conditionType[0] = ConditionKind::NothingBurned;
    Open();
    SwitchOn({ItemType::Instant_Cook, ItemType::Anti_OverCook, ItemType::AutoServe});
    PutBreadIn();
    game.Advance(1);
    // After one second the oven has already finished, well before toast would be done without the
    // booster.
    EXPECT_NE(Slot().status, MachineStates::Working);
    // The long wait would burn unprotected toast, and with it the level. Work then runs without
    // tapping plates, so a win depends on the serving booster.
    game.Advance(25);
    Work(false);
    EXPECT_TRUE(ComesUp("WinPanelController"));
}

TEST_F(CafeLevel, DoubleCoinsPayTwiceForEveryDish) {
    Open();
    SwitchOn({ItemType::Double_Coin});
    Work();
    ASSERT_TRUE(ComesUp("WinPanelController"));

    const LevelRun& run = Level().run;
    const int toastValue = Find<Kitchen>()->plan.Ingredient(TOAST).value;
    // Combo gold is taken out first because it is not part of the doubled dish price. If a slice
    // were worth 10, four served would have to give 80.
    EXPECT_EQ(run.totalGold - run.comboGold, 2 * toastValue * std::ssize(run.servedFoods));
    EXPECT_EQ(LevelDataController::instance->collectedGold, run.totalGold);
    EXPECT_EQ(Stock(ItemType::Double_Coin), 0);
}

TEST_F(CafeLevel, APuddingStopsTheClockAndThePatienceButNotTheOven) {
    Give(ItemType::Pudding);
    Open();
    const CustomerController& customer = FirstCustomer();
    game.Advance(3);
    game.TapAction("PuddingItemController::OnClickPudding");
    // Read after the pudding is used, so that it must be unchanged 8 seconds later, while the same
    // 8 seconds finish the toast.
    const float playTime = Level().run.playTime;
    PutBreadIn();
    game.Advance(8);
    EXPECT_EQ(Slot().status, MachineStates::Completed);
    EXPECT_EQ(Level().run.playTime, playTime);
    // Three seconds had passed before the pudding, so equality means that patience was filled up
    // again as well as stopped.
    EXPECT_EQ(customer.RemainTime(), customer.WaitTime());

    Work();
    EXPECT_TRUE(ComesUp("WinPanelController"));
    EXPECT_EQ(Stock(ItemType::Pudding), 0);
}

TEST_F(CafeLevel, AnIceCreamEarnsTheHeartOfACustomerWhoWasKeptWaiting) {
    level.limitType[0] = LimitKind::Customers;
    level.objectiveType[0] = ObjectiveKind::Hearts;
    // One guest and one heart to earn, so the level can be won only if this guest still gives a
    // heart after the wait.
    level.limit[0] = level.objective[0] = 1;
    level.waves[0] = "1";
    Give(ItemType::IceCream);
    Open();
    game.Advance(FirstCustomer().WaitTime() * 0.6);
    // Nothing was tapped, so the ice cream was handed over by itself during the wait of 60 percent
    // of the guest's patience.
    EXPECT_EQ(Stock(ItemType::IceCream), 0);
    Work();
    EXPECT_TRUE(ComesUp("WinPanelController"));
}

TEST_F(CafeLevel, TheFirstKitchenWithoutAHintHandRemindsAnIdlePlayerOnce) {
    constexpr std::string_view DISMISS = "ReadyTavroTutorial::OnClickReadyTut";
    OpenLevel(game, {5, 2});
    ASSERT_TRUE(game.AdvanceUntil([] { return Find<ReadyTavroTutorial>()->readyTavroTutorial->IsActive(); }));
    // A tap in the kitchen just as it comes up is not taken for having read it.
    const Vec2 kitchen(Screen::Size() / 2.0f);
    game.Tap(kitchen);
    ASSERT_TRUE(Find<ReadyTavroTutorial>()) << "the tap was taken for having read it";
    // Once this time has passed, the reminder accepts taps.
    game.Advance(SETTLE_SECONDS);
    ASSERT_TRUE(game.Look().TappableFor(DISMISS));

    // Pausing over the reminder must not use it up: after Continue it is still there to be
    // dismissed. Nine idle seconds later it has not come back.
    game.Back();
    game.TapAction("PausePanelController::OnClickContinue");
    game.TapAction(DISMISS);
    game.Advance(9);
    EXPECT_FALSE(game.Look().TappableFor(DISMISS));
}

/// The first kitchen in windows from 4:3 to the ultrawide monitors.
class KitchenInWindow : public Journey, public testing::WithParamInterface<Size2i> {
protected:
    // The size goes in through the launch options, so the window has its shape from the start and
    // is not resized later.
    KitchenInWindow() : Journey({.app = {.size = GetParam()}}) {}

    static Rect Shown(std::string_view name) { return FindObject(name)->Get<Image>()->WindowBounds(); }
};

TEST_P(KitchenInWindow, TheRoomCoversTheWindowAndTheCounterSpansIt) {
    DataController::instance->LoadLocalData();
    OpenLevel(game, {1, 3});
    const Rect window{Vec2(0), Screen::Size()};
    // The overlap equals the window only if the room reaches all four edges.
    EXPECT_EQ(Shown("Room").Intersection(window), window);
    const Rect counter = Shown("Counter");
    EXPECT_LE(counter.min.x, 0);
    EXPECT_GE(counter.Max().x, window.Max().x);
    // It grows from its top edge, on which the customers stand.
    EXPECT_NEAR(counter.min.y, Screen::FromWorld(Vec2(0, Stage::COUNTER_Y)).y - 20 * Screen::Density(),
                Screen::Density());
}

INSTANTIATE_TEST_SUITE_P(Shapes, KitchenInWindow,
                         testing::Values(Size2i(1024, 768), Size2i(1920, 1080), Size2i(2560, 1080),
                                         Size2i(3440, 1440)));

}  // namespace
}  // namespace sizzlyn
