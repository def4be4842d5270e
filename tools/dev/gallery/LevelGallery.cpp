/*
 * Stages pictures of one level of the first restaurant, from its opening goals to its end. Open
 * writes the player's progress and starts an altered copy of the level, OpenBusy lets it run for
 * 25 seconds, and the wrappers After and AfterPause add one event and a wait for its result.
 * Objects of the level are looked up while an entry runs, since the scene does not exist when the
 * list is built.
 */
#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LevelDataController.h"
#include "play/boosters/ItemHelperController.h"
#include "play/customers/CustomerController.h"
#include "play/customers/CustomerFactory.h"
#include "play/food/FoodFactory.h"
#include "play/hints/ReadyTavroTutorial.h"
#include "play/level/GameController.h"
#include "play/panels/EndGameItemPanel.h"
#include "play/panels/UseItemPanel.h"
#include "scenes/level/BoosterWidgets.h"
#include "scenes/level/LevelPanels.h"
#include "tools/dev/gallery/Areas.h"
#include "tools/driver/OpenLevel.h"

namespace sizzlyn {
namespace {

constexpr int LEVEL = 15;

GameController& Level() {
    return *Ref<GameController>(Find<GameController>());
}

Object& Popups() {
    return *Level().itemPanel->gamePlayCanvas;
}

/// A busy level of the first restaurant, for a player who has come that far.
void Open(Driver& game, ObjectiveKind objective = ObjectiveKind::Gold) {
    DataController& data = *DataController::instance;
    data.LoadLocalData();
    // Levels 1 to 14 are marked as won, which leaves level 15 as the next one to play.
    for (int id = 1; id < LEVEL; ++id) data.SetLevelState(1, id, 2);
    data.SetRuby(120);
    data.SetLevelState(2, 2, 1);
    data.AddItem(ItemType::Double_Coin, 3);
    data.AddItem(ItemType::Pudding, 2);

    // This is a copy, so the changes below stay out of the level that the data controller holds.
    LevelData level = *LevelDataController::instance->GetLevelData(1, LEVEL);
    level.key = 1;
    level.objectiveType[0] = objective;
    // The target depends on the kind of objective: 140 for gold, 8 for anything else, such as
    // hearts.
    level.objective[0] = objective == ObjectiveKind::Gold ? 140 : 8;
    level.limitType[0] = LimitKind::Seconds;
    level.limit[0] = 60;
    level.conditionType[0] = ConditionKind::NothingBurned;
    // Each column gets the same waves.
    level.waves.assign(LevelData::COLUMNS, "12_413_2_321_12_2");
    level.customerIntervals[0] = 5;
    level.customerWaitTime[0] = 24;
    OpenCustomLevel(game, level);
}

void OpenBusy(Driver& game, ObjectiveKind objective = ObjectiveKind::Gold) {
    Open(game, objective);
    game.Advance(25);
}

/// Hands the customers who came last a dish each, out of thin air.
void ServeThree(Driver& game) {
    // The list is fetched once, before the first dish, so serving somebody does not shift the
    // indices used below. Index 3 means that at least four customers must be there by now.
    const auto customers = CustomerFactory::instance->ActiveCustomers();
    // The second customer comes up twice, and each time the dish is looked up anew from the first
    // entry of that customer's orders.
    for (const int index : {1, 3, 1}) {
        game.Advance(0.6);
        FoodFactory::instance->SpawnFoodById(customers.at(index)->foodOrders.at(0), ActiveSceneRoot())->OnClick();
    }
    // With three pauses of 0.6 this puts the picture 2.35 seconds after the start of serving; the
    // entry itself adds no wait.
    game.Advance(0.55);
}

void Pause(Driver& game) {
    OpenBusy(game);
    game.TapAction("GameController::OnClickPause");
    game.Advance(0.5);
}

/// The picture of a pause panel after one more tap.
GalleryEntry AfterPause(std::string name, std::string path) {
    // The path is moved into the lambda because the entry runs long after this function has
    // returned.
    return {std::move(name), [path = std::move(path)](Driver& game) {
                Pause(game);
                game.TapPath(path);
                game.Advance(0.6);
            }};
}

/// The picture of a busy level some seconds after something has happened in it.
GalleryEntry After(std::string name, double seconds, std::function<void(Driver&)> happen) {
    // The seconds count from the end of the event, not from the opening of the level, so a staging
    // that advances time itself adds to them.
    return {std::move(name), [seconds, happen = std::move(happen)](Driver& game) {
                OpenBusy(game);
                happen(game);
                game.Advance(seconds);
            }};
}

// Reports burned food to the level directly instead of waiting for a dish to overcook. Open gave
// the level the NothingBurned condition, so one report is enough to break it.
void Burn(Driver&) {
    Level().OnFoodBurned(0);
}

}  // namespace

GalleryEntries LevelGallery() {
    return {
        {"level_goals",
         [](Driver& game) {
             // Uses Open rather than OpenBusy, as the goals belong to the first moments of a
             // level.
             Open(game);
             game.Advance(1.5);
         }},
        {"level_hearts", [](Driver& game) { OpenBusy(game, ObjectiveKind::Hearts); }},
        After("level_combo", 0, ServeThree),
        After("level_tooltip", 0.5, [](Driver& game) { game.TapAction("TooltipController::OnClickObjectiveTips"); }),
        After("level_pudding", 3,
              [](Driver& game) {
                  // The level is already running here, so the boosters are added by hand and the
                  // icons brought up to date before the tap on one of them.
                  for (const int id : LEVEL_BOOSTERS) LevelDataController::instance->AddItem(id);
                  Level().DisplayActiveIcon();
                  game.TapAction("PuddingItemController::OnClickPudding");
              }),
        After("level_ready_hint", 0.6,
              [](Driver&) { BuildWhole([] { AddReadyHint(Popups(), Level()).CanShowTut(); }); }),
        After("level_booster_advice", 0.6, [](Driver&) { BuildWhole([] { AddItemHelper(Popups()); }); }),
        {"level_pause", Pause},
        AfterPause("level_quit", "Pause/Exit"),
        AfterPause("level_buy_booster", "Boosters/Booster100000"),
        AfterPause("level_locked_booster", "Boosters/Booster130000"),
        After("level_use_item", 2,
              [](Driver& game) {
                  // The prefab has to be in place before the burn. It is what separates this entry
                  // from level_lose, which empties it and then burns food in the same way.
                  Level().itemPanel->buyOrWatchPanelPrefab = AddUseItemPanel;
                  Burn(game);
              }),
        After("level_win", 3.2, [](Driver&) { Level().OnClickCompleteLevel(); }),
        After("level_lose", 2.5,
              [](Driver& game) {
                  Level().itemPanel->buyOrWatchPanelPrefab = {};
                  Burn(game);
              }),
    };
}

}  // namespace sizzlyn
