#include "tools/dev/campaign/SaveCheck.h"

#include <fmt/format.h>

#include "foundation/data/DataController.h"
#include "foundation/data/save/SaveStream.h"

namespace sizzlyn {
namespace {

/// Which write the save came from, and the player's progress in levels and upgrades: what no launch changes as it
/// reads the save. The rest, such as the energy, may move on with the clock in the same frame.
std::string Unchanging(const GameData& save) {
    GameData part;
    part.SaveTime = save.SaveTime;
    part.xp = save.xp;
    part.levelStates = save.levelStates;
    part.machineStates = save.machineStates;
    part.ingredientStates = save.ingredientStates;
    return ToJson(part);
}

std::string Describe(const GameData& save) {
    int wins = 0;
    for (const LevelState& state : save.levelStates) wins += state.level;
    return fmt::format("the save of {} with {} xp and {} wins", DateTime{save.SaveTime}.ToIso(), save.xp, wins);
}

}  // namespace

SaveCheck::SaveCheck(Driver& game) : game(game), path(game.DataDir() / DataController::FILE_NAME) {
    game.afterStep = [this] { AfterStep(); };
}

SaveCheck::~SaveCheck() {
    game.afterStep = nullptr;
}

void SaveCheck::Restart(Driver::Ending ending, double secondsAway) {
    if (ending == Driver::Ending::Quit) game.Quit();
    // A write is over when it returns, and no frame runs between the last one and the end: the file on disk is the
    // last save that the app wrote.
    left = Files::Read(path);
    awaited.reset();
    if (left) {
        const auto json = SaveStream::Unwrap(*left);
        awaited = json ? FromJson<GameData>(*json) : std::nullopt;
        if (!awaited) throw DriverError(fmt::format("the app left a save of {} bytes that is not whole", left->size()));
    }
    game.Restart(ending, secondsAway);
}

void SaveCheck::AfterStep() {
    if (!awaited) return;
    const auto& data = DataController::instance;
    if (data && data->IsLoaded()) {
        if (Unchanging(data->gameData) != Unchanging(*awaited)) {
            throw DriverError(fmt::format("the app loaded {} where the one before it had left {}",
                                          Describe(data->gameData), Describe(*awaited)));
        }
        awaited.reset();
        ++checkedLoads;
    } else if (Files::Read(path) != left) {
        throw DriverError("the save was written over before the app loaded it");
    }
}

}  // namespace sizzlyn
