#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "platform/base/Log.h"
#include "tools/dev/Commands.h"
#include "tools/dev/bench/Benchmarks.h"

namespace sizzlyn {
namespace {

void Run(const DriverOptions& options) {
    Log::SetConsoleLevel(Log::Level::Error);
    int figures = 0, missed = 0;
    for (Benchmark* benchmark : BENCHMARKS) {
        for (const Figure& figure : benchmark(options)) {
            fmt::print("{:<40} {:>9.1f} {:<12} {}{}\n", figure.name, figure.value, figure.unit, figure.target,
                       figure.isMet ? "" : "  MISSED");
            ++figures;
            missed += !figure.isMet;
        }
    }
    if (missed > 0) {
        throw DriverError(
            fmt::format("{} of {} figures miss their target; repeat with --seed {}", missed, figures, options.seed));
    }
    fmt::print("{} figures, none of which misses its target\n", figures);
}

}  // namespace

void AddBenchCommand(CLI::App& program, const DriverOptions& options) {
    program.add_subcommand("bench", "Measure the game's speed; meant for a release build")->callback([&options] {
        Run(options);
    });
}

}  // namespace sizzlyn
