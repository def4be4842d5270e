/*
 * Starts one game, swaps in the caller's restaurant data, and then plays any number of rounds in
 * it. Each play builds a new save for its round, sets the level and the seed, and loads the
 * kitchen scene directly, after which the bot takes over. The swap in the constructor has to come
 * first, since the saves are built from the restaurant data held there.
 */
#include "tools/dev/levels/Rehearsal.h"

#include <algorithm>

#include "engine/Host.h"
#include "engine/core/Time.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/PlayerClassifyController.h"
#include "platform/base/Log.h"

namespace sizzlyn {
namespace {

/// Hundreds of plays would bury the results in the game's chatter.
Driver LaunchQuietly(DriverOptions options) {
    // Set before the driver is built, so that the launch itself is quiet too.
    Log::SetConsoleLevel(Log::Level::Error);
    return Driver(std::move(options));
}

}  // namespace

Rehearsal::Rehearsal(const Course& course, const RestaurantData& restaurant, DriverOptions options)
    : course(course), game(LaunchQuietly(std::move(options))) {
    // Offline there are no ads and no requests to wait for.
    game.Simulation().device.isOnline = false;
    if (!game.AdvanceUntil([] { return bool(DataController::instance); })) throw DriverError("the game did not start");
    DataController::instance->LoadLocalData();
    PlayerClassifyController::instance->LoadData();

    // Needs the data loaded above: the entry with this id is looked up there and overwritten.
    RestaurantProgress& progress = ProgressOf(restaurant.id);
    const auto record = std::ranges::find(progress.restaurantDatas, restaurant.id, &RestaurantData::id);
    if (record == progress.restaurantDatas.end()) throw DriverError("the game does not load this restaurant");
    *record = restaurant;
    progress.currentChapter = restaurant.id;
}

void Rehearsal::PrepareSave(Round round, bool hasUpgrades) {
    const int chapter = course.plan.chapter;
    std::vector<LevelId> levels;
    for (int level = 1; level <= course.plan.levels; ++level) levels.push_back({chapter, level});

    // An event's level tables go by the state in the main save too.
    for (RestaurantProgress* progress : {&ProgressOf(1), &ProgressOf(chapter)}) {
        GameData& save = progress->gameData;
        save = GameData(DataController::instance->itemsData, progress->restaurantDatas, levels, 0);
        for (ItemState& booster : save.itemStates) booster.quantity = 0;
        // The earlier levels come first and the round's own level last, so that its state stands
        // even if it is among them.
        for (int level = 1; level <= course.HighestBefore(round); ++level) save.SetLevelState(chapter, level, 1);
        save.SetLevelState(chapter, round.level, round.state);
    }

    if (!hasUpgrades) return;
    GameData& save = ProgressOf(chapter).gameData;
    for (const Upgrade& upgrade : course.UpgradesBy(round)) {
        if (upgrade.isMachine) {
            save.SetMachineState(upgrade.id, upgrade.level);
        } else {
            save.SetIngredientState(upgrade.id, upgrade.level);
        }
    }
}

void Rehearsal::Open(const LevelData& table, int state, const Player& player) {
    PrepareSave({table.id, state}, player.hasUpgrades);
    // The game gets its own copy, and the caller's table can serve for the next play.
    LevelDataController::instance->currentLevel = std::make_shared<LevelData>(table);
    // Seeded after the save is made and before the scene loads, so that loading and play draw from
    // the start of the sequence.
    Rng() = Random(player.seed);
    Time::SetScale(1);
    game.LoadScene(course.plan.scene);
}

Outcome Rehearsal::Play(const LevelData& table, int state, const Player& player) {
    Open(table, state, player);
    const Outcome outcome = Bot(game, player.tapsPerSecond).Play();

    // A logged error spoils the play even if the round was won. When the bot is stuck as well,
    // only that is reported.
    const std::string fault = outcome.result == Outcome::Result::Stuck ? "the bot is stuck" : firstError.Text();
    if (!fault.empty()) throw DriverError(fmt::format("state {}, seed {}: {}", state, player.seed, fault));
    return outcome;
}

}  // namespace sizzlyn
