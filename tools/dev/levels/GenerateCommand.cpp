#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "tools/dev/Commands.h"
#include "tools/levels/ChapterTables.h"

namespace sizzlyn {

void AddGenerateCommand(CLI::App& program, const DriverOptions&) {
    const auto chapter = std::make_shared<int>();
    CLI::App& command = *program.add_subcommand("generate", "Write a restaurant's record and levels");
    command.add_option("--chapter", *chapter, "The restaurant")->required();
    command.add_flag("--draft")->description("From the plan alone, without tuning");
    command.callback([chapter] {
        const KitchenPlan* plan = FindKitchen(*chapter);
        if (!plan) throw CLI::ValidationError("--chapter", "there is no such kitchen");
        ChapterTables::Draft(Course(*plan)).Write();
        fmt::print("{} levels written\n", plan->levels);
    });
}

}  // namespace sizzlyn
