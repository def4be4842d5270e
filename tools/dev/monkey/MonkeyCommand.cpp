/*
 * Plays the game at random on a run of consecutive seeds, each in a process of its own, and
 * reports how each ended. The command's callback hands the parsed options to `Run`; there `play`
 * works in the forked child and answers with the last scene's name, while the listener prints and
 * counts in the parent. Only when every seed has ended does a failure among them become one
 * `DriverError`, so one bad seed doesn't stop the rest.
 */
#include <map>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "tools/dev/Commands.h"
#include "tools/dev/monkey/Monkey.h"
#include "tools/driver/Parallel.h"

namespace sizzlyn {
namespace {

struct MonkeyOptions {
    int steps = 1000;
    int seeds = 1;
    MonkeyStart start = MonkeyStart::Fresh;
};

const std::map<std::string, MonkeyStart> STARTS{
    {"fresh", MonkeyStart::Fresh}, {"mid-game", MonkeyStart::MidGame}, {"finished", MonkeyStart::Finished}};

std::string StartName(MonkeyStart start) {
    for (const auto& [name, value] : STARTS)
        if (value == start) return name;
    return "";
}

void Run(const DriverOptions& driverOptions, const MonkeyOptions& options) {
    // Set before the jobs are forked, so that each child inherits it.
    Log::SetConsoleLevel(Log::Level::Silent);
    const auto play = [&](std::size_t index) {
        DriverOptions each = driverOptions;
        // With `--seed 7 --seeds 3` the runs play 7, 8 and 9. Driver and monkey share the number,
        // so the one printed is enough to set up both again.
        each.seed += index;
        Driver game(each);
        Monkey monkey(game, each.seed, options.start);
        monkey.Run(options.steps);
        const std::string scene = game.HasQuit() ? "" : game.Look().scene;
        if (!game.HasQuit()) game.Quit();
        return scene;
    };

    // Only the listener touches these, and it runs in the parent, so they need no lock. The first
    // failure is the first to end, not the lowest seed.
    int failures = 0;
    std::uint64_t firstFailure = 0;
    ForEachInParallel(static_cast<std::size_t>(options.seeds), play, [&](std::size_t index, const JobResult& result) {
        const std::uint64_t seed = driverOptions.seed + index;
        if (result.succeeded) return fmt::print("seed {}: {} steps, ending at {}\n", seed, options.steps, result.text);
        if (failures++ == 0) firstFailure = seed;
        fmt::print("FAILED: seed {}: {}\n", seed, result.text);
        std::fflush(stdout);
    });

    const std::string summary = fmt::format("{} steps on each of {} seeds from a {} save", options.steps, options.seeds,
                                            StartName(options.start));
    if (failures > 0)
        throw DriverError(fmt::format("{}: {} failed; repeat with --seed {} --from {}", summary, failures, firstFailure,
                                      StartName(options.start)));
    fmt::print("{}: no crash, no error and no dead end\n", summary);
}

}  // namespace

void AddMonkeyCommand(CLI::App& program, const DriverOptions& options) {
    // The callback runs after this function has returned, so it shares ownership of these.
    // `options` is held by reference and must outlive the parsing.
    const auto monkey = std::make_shared<MonkeyOptions>();
    CLI::App& command =
        *program.add_subcommand("monkey", "Work the game at random, and fail on a crash, an error or a dead end");
    command.add_option("--steps", monkey->steps, "The moves on each seed")->type_name("N")->check(CLI::PositiveNumber);
    command.add_option("--seeds", monkey->seeds, "So many runs, from --seed on")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    command.add_option("--from", monkey->start, "The save to start from: fresh, mid-game or finished")
        ->type_name("SAVE")
        ->transform(CLI::CheckedTransformer(STARTS, CLI::ignore_case));
    command.callback([monkey, &options] { Run(options, *monkey); });
}

}  // namespace sizzlyn
