/*
 * Has ChapterTrial play the chosen restaurants, prints a row for each level as its plays end, and
 * sums up. Run hooks onto the trial's onLevel to print and count, then lists the faults of each
 * restaurant after its rows. A lost play by itself shows only in the counts; it takes a fault to
 * make the command fail, and that happens after the last restaurant.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "tools/dev/Commands.h"
#include "tools/dev/levels/ChapterOptions.h"
#include "tools/dev/levels/ChapterTrial.h"

namespace sizzlyn {
namespace {

// Indexed by the number of the enumerator, so the order matters. A number past the end makes at()
// throw.
constexpr std::array OBJECTIVES{"", "gold", "hearts", "dishes"};
constexpr std::array CONDITIONS{"", "no burn", "no throw", "no leave"};

void PrintRow(const LevelData& table, const std::vector<RoundRecord>& rounds, int seeds) {
    std::string row =
        fmt::format("{:>2}-{:<2} {:<6}", table.chapter, table.id, OBJECTIVES.at(int(table.objectiveType[0])));
    for (std::size_t state = 0; state < rounds.size(); ++state) {
        const RoundRecord& round = rounds[state];
        // The margin below is a whole percentage of this, so it must not be 0. At an objective of
        // 200, a worst yield of 230 gives +15% and one of 190 gives -5%.
        const int objective = table.objective[state];
        row += fmt::format(" | {:>4} {:<8} {}/{} {:>+4}% {:>3} s", objective,
                           CONDITIONS.at(int(table.conditionType[state])), round.wins, seeds,
                           100 * (round.leastGained - objective) / objective, round.longestSeconds);
    }
    fmt::print("{}\n", row);
}

void Run(const std::vector<const KitchenPlan*>& plans, ChapterTrial trial) {
    int plays = 0, wins = 0, faults = 0;
    trial.onLevel = [&](const LevelData& table, const std::vector<RoundRecord>& rounds) {
        PrintRow(table, rounds, trial.seeds);
        for (const RoundRecord& round : rounds) {
            // A level that could not be played does not get here, so its plays are in neither
            // total.
            plays += trial.seeds;
            wins += round.wins;
        }
    };

    fmt::print("For each state: the objective, the condition, the wins, the narrowest margin and the longest play\n");
    for (const KitchenPlan* plan : plans) {
        for (const std::string& fault : trial.Run(*plan)) {
            fmt::print("FAILED: chapter {}, {}\n", plan->chapter, fault);
            ++faults;
        }
    }

    const std::string summary = fmt::format("{} of {} plays won, {} faults", wins, plays, faults);
    if (faults > 0) throw DriverError(fmt::format("{}; repeat with --seed {}", summary, trial.player.seed));
    fmt::print("{}\n", summary);
}

}  // namespace

void AddLevelsCommand(CLI::App& program, const DriverOptions& options) {
    // Shared, because the options write into its fields during parsing, after this function has
    // returned. The callbacks keep it alive.
    const auto trial = std::make_shared<ChapterTrial>();
    CLI::App& command = *program.add_subcommand("levels", "Have the bot play every level at each of its states");
    const auto plans = AddChapterOptions(command);
    command.add_option("--seeds", trial->seeds, "The plays of each")->type_name("N")->check(CLI::PositiveNumber);
    command.add_option("--taps-per-second", trial->player.tapsPerSecond, "The bot's speed")
        ->type_name("X")
        ->check(CLI::NonNegativeNumber);
    command.add_flag_callback(
        "--no-upgrades", [trial] { trial->player.hasUpgrades = false; }, "With the kitchen as it comes");
    command.callback([plans, trial, &options] {
        trial->player.seed = options.seed;
        Run(*plans, *trial);
    });
}

}  // namespace sizzlyn
