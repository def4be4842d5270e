#pragma once

#include <cstdint>
#include <string>

#include "foundation/data/save/GameData.h"
#include "tools/dev/bot/Bot.h"
#include "tools/driver/FirstError.h"
#include "tools/levels/ChapterTables.h"

namespace sizzlyn {

/// Who plays a round, and with what luck.
struct Player {
    double tapsPerSecond = Bot::USUAL_TAPS_PER_SECOND;
    /// Those that are recommended by the round, or none.
    bool hasUpgrades = true;
    std::uint64_t seed = 1;
};

/// The two who must not get through a restaurant's finale.
inline constexpr Player MISER{.hasUpgrades = false};
inline constexpr Player DAWDLER{.tapsPerSecond = 0.5};

/// One running game in which the bot plays rounds of a restaurant, each straight in the kitchen, on a save that is
/// made for it. The tables need not be those on disk.
class Rehearsal {
public:
    Rehearsal(const Course& course, const RestaurantData& restaurant, DriverOptions options = {});

    const Course& course;

    void Open(const LevelData& table, int state, const Player& player);
    /// Opens the round and plays it out. Throws when the game logs an error or the bot gets stuck.
    Outcome Play(const LevelData& table, int state, const Player& player);

    Driver& Game() { return game; }

private:
    void PrepareSave(Round round, bool hasUpgrades);

    FirstError firstError;
    Driver game;
};

}  // namespace sizzlyn
