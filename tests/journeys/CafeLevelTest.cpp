#include "engine/draw/Screen.h"
#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LevelDataController.h"
#include "play/customers/CustomerFactory.h"
#include "play/level/GameController.h"
#include "play/panels/EndGameItemPanel.h"
#include "play/panels/UseItemPanel.h"
#include "scenes/kitchens/Kitchen.h"
#include "scenes/level/LevelPanels.h"
#include "tests/support/Journey.h"
#include "tests/support/SampleContent.h"
#include "tools/driver/OpenLevel.h"

namespace sizzlyn {
namespace {

constexpr int TOAST = 1100, TEA = 1000, OVEN = 1500, PLATES = 1505;

/// Levels of the Breakfast Cafe in which everybody wants one slice of plain toast, played by taps.
class CafeLevel : public Journey {
protected:
    CafeLevel() {
        DataController::instance->LoadLocalData();
        level.foodSpawnPercents[0] = std::to_string(TOAST) + "_100-" + std::to_string(TEA) + "_0";
        level.customerSpeed[0] = 6;
        level.limit[0] = 40;
    }

    void Open() {
        OpenCustomLevel(game, level);
        Level().itemPanel->buyOrWatchPanelPrefab = AddUseItemPanel;
        ASSERT_TRUE(game.AdvanceUntil([] { return Level().isPlaying; }));
    }

    static GameController& Level() { return *Find<GameController>(); }
    static const BuiltStation& Station(int id) { return Find<Kitchen>()->Station(id); }
    static BuiltStation::Spot Slot() { return Station(OVEN).SlotsInUse().at(0); }
    static BuiltStation::Spot Plate() { return Station(PLATES).PlatesInUse().at(0); }

    void Tap(Vec3 position) { game.Tap(Screen::FromWorld(position)); }
    void PutBreadIn() { Tap(Station(TOAST).TapPosition()); }

    /// Cooks and serves until play stops.
    void Work(bool tapsPlates = true) {
        for (; Level().isPlaying; game.Advance(0.5)) {
            if (Plate().dish != 0) {
                if (tapsPlates && CustomerFactory::instance->CheckFood(TOAST)) Tap(Plate().position);
            } else if (Slot().status == MachineStates::Completed) {
                Tap(Slot().position);
            } else if (Slot().status == MachineStates::Standby) {
                PutBreadIn();
            }
        }
    }

    bool ComesUp(std::string_view panel) {
        for (int second = 0; second < 60 && !game.Look().WithType(panel); ++second) game.Advance(1);
        return game.Look().WithType(panel) != nullptr;
    }

    LevelData level = SampleLevel(1, 8);
};

class CafeGoals : public CafeLevel,
                  public testing::WithParamInterface<std::tuple<ObjectiveKind, LimitKind, ConditionKind>> {};

TEST_P(CafeGoals, AreWonByCookingAndServing) {
    std::tie(level.objectiveType[0], level.limitType[0], level.conditionType[0]) = GetParam();
    level.objective[0] = 3;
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
    PutBreadIn();
    ASSERT_TRUE(ComesUp("UseItemPanel"));
    game.TapAction("UseItemPanel::OnClickUseItem");
    ASSERT_TRUE(game.AdvanceUntil([] { return Level().isPlaying; }));
    Work();
    EXPECT_TRUE(ComesUp("WinPanelController"));
}

TEST_F(CafeLevel, ThrowingToastAwayLosesAndAReplayStartsAfresh) {
    level.conditionType[0] = ConditionKind::NothingThrownAway;
    level.waves[0] = "2_2_2";
    Open();
    PutBreadIn();
    ASSERT_TRUE(game.AdvanceUntil([] { return Slot().status == MachineStates::Completed; }));
    Tap(Slot().position);
    game.Advance(1);
    Tap(Plate().position);
    Tap(Plate().position);

    game.TapAction("UseItemPanel::OnClickClose");
    game.TapAction("LosePanelController::OnClickReplay");
    game.Advance(5);
    EXPECT_TRUE(Level().isPlaying);
    EXPECT_TRUE(Level().run.throwFoods.empty());

    game.TapAction("GameController::OnClickPause");
    game.TapAction("PausePanelController::OnClickExit");
    game.TapAction("PausePanelController::OnClickQuit");
    game.WaitForScene("MainMenu");
}

TEST_F(CafeLevel, BoostersCookAtOnceKeepFoodFromBurningAndServeIt) {
    level.conditionType[0] = ConditionKind::NothingBurned;
    LevelDataController::instance->items = {ItemType::Instant_Cook, ItemType::Anti_OverCook, ItemType::AutoServe};
    Open();
    PutBreadIn();
    game.Advance(1);
    EXPECT_NE(Slot().status, MachineStates::Working);
    game.Advance(25);
    Work(false);
    EXPECT_TRUE(ComesUp("WinPanelController"));
}

}  // namespace
}  // namespace sizzlyn
