/*
 * Registers the `bench` subcommand, which has two roles. Without the hidden `--in-window` it runs
 * each entry of BENCHMARKS, prints a row for each figure and throws at the end if one missed.
 * Given a scene name, it measures that scene in this very process, which is how a parent bench
 * gets its numbers from a child.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "platform/base/Log.h"
#include "tools/dev/Commands.h"
#include "tools/dev/bench/Benchmarks.h"

namespace sizzlyn {
namespace {

void PrintLine(const Figure& figure) {
    const std::string bare = figure.bare ? fmt::format("{:.2f}", *figure.bare) : "";
    // Blank without a bare figure or when that is zero; 6 ms beside 4 ms gives 1.50.
    const std::string ratio = figure.bare && *figure.bare > 0 ? fmt::format("{:.2f}", figure.value / *figure.bare) : "";
    fmt::print("{:<46} {:>12.2f} {:<12} {:>10} {:>6}  {}{}\n", figure.name, figure.value, figure.unit, bare, ratio,
               figure.target, figure.isMet ? "" : "  MISSED");
}

void Run(const DriverOptions& options) {
    Log::SetConsoleLevel(Log::Level::Error);
    fmt::print("{:<46} {:>12} {:<12} {:>10} {:>6}  {}\n", "figure", "value", "", "bare loop", "ratio", "target");
    int figures = 0, missed = 0;
    for (Benchmark* benchmark : BENCHMARKS) {
        for (const Figure& figure : benchmark(options)) {
            PrintLine(figure);
            ++figures;
            missed += !figure.isMet;
        }
    }
    // Thrown only once the whole table is out, so that a miss does not hide the figures after it.
    if (missed > 0) {
        throw DriverError(
            fmt::format("{} of {} figures miss their target; repeat with --seed {}", missed, figures, options.seed));
    }
    fmt::print("{} figures, none of which misses its target\n", figures);
}

}  // namespace

void AddBenchCommand(CLI::App& program, const DriverOptions& options) {
    // Shared with the callback, because parsing fills the string after this function has returned.
    const auto scene = std::make_shared<std::string>();
    CLI::App& command = *program.add_subcommand(
        "bench",
        "Measure the game's speed beside a bare loop; meant for a release build, under a display such as Xvfb");
    command.add_option("--in-window", *scene)->group("");  // how the bench runs each measured scene apart
    command.callback([scene, &options] {
        if (scene->empty()) {
            Run(options);
        } else {
            RunInWindow(*scene, options);
        }
    });
}

}  // namespace sizzlyn
