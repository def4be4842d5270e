/*
 * Drafts the tables of the chosen restaurants, has the bot tune the levels unless only a draft was
 * asked for, and writes them. TuneAll spreads the levels over parallel jobs, and each sends its
 * tuned level back as JSON to take the draft's place. A level that fails does not stop the others:
 * the tables are written either way, and the command fails at the end.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/json/Json.h"
#include "tools/dev/Commands.h"
#include "tools/dev/levels/ChapterOptions.h"
#include "tools/dev/levels/Tuner.h"
#include "tools/driver/Parallel.h"
#include "tools/levels/RestaurantTable.h"

namespace sizzlyn {
namespace {

/// Answers how many levels could not be tuned. Those stay drafts.
int TuneAll(const Course& course, ChapterTables& tables) {
    int failed = 0;
    const auto tune = [&](std::size_t index) {
        Rehearsal rehearsal(course, tables.restaurant);
        return ToJson(Tune(rehearsal, tables.levels[index]));
    };
    ForEachInParallel(tables.levels.size(), tune, [&](std::size_t index, const JobResult& result) {
        if (result.succeeded) tables.levels[index] = FromJson<LevelData>(result.text).value();
        failed += !result.succeeded;
        fmt::print("{}-{} {}\n", course.plan.chapter, index + 1, result.succeeded ? "tuned" : "FAILED: " + result.text);
    });
    // Tuning changed the levels that this table is built from, so it is made anew. The jobs above
    // still played with the drafted one.
    tables.restaurant = RestaurantTable(course, tables.levels);
    return failed;
}

void Generate(const std::vector<const KitchenPlan*>& plans, bool isDraft) {
    int levels = 0, failed = 0;
    for (const KitchenPlan* plan : plans) {
        const Course course(*plan);
        ChapterTables tables = ChapterTables::Draft(course);
        if (!isDraft) failed += TuneAll(course, tables);
        tables.Write();
        levels += plan->levels;
    }
    if (failed > 0) throw DriverError(fmt::format("{} of {} levels are written untuned", failed, levels));
    fmt::print("{} levels are written\n", levels);
}

}  // namespace

void AddGenerateCommand(CLI::App& program, const DriverOptions&) {
    CLI::App& command = *program.add_subcommand("generate", "Write the restaurants' records and tuned levels");
    const auto plans = AddChapterOptions(command);
    const CLI::Option* draft =
        command.add_flag("--draft")->description("Estimate the levels at once, without playing them");
    // The flag and the list have their final values only once the options are parsed, so both are
    // read inside the callback.
    command.callback([plans, draft] { Generate(*plans, draft->count() > 0); });
}

}  // namespace sizzlyn
