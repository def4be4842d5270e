/*
 * Fills a shared list with every kitchen and lets `--chapter` replace it during parsing, so a
 * command has to read the list in its callback and not while it is being declared.
 */
#include "tools/dev/levels/ChapterOptions.h"

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace sizzlyn {

std::shared_ptr<std::vector<const KitchenPlan*>> AddChapterOptions(CLI::App& command) {
    const auto plans = std::make_shared<std::vector<const KitchenPlan*>>();
    for (const KitchenPlan& plan : AllKitchens()) plans->push_back(&plan);

    // Runs only when the option is given. Kitchens keep the order in which they were typed, and
    // one named twice is listed twice.
    const auto choose = [plans](const std::vector<int>& chapters) {
        plans->clear();
        for (const int chapter : chapters) {
            if (!plans->emplace_back(FindKitchen(chapter)))
                throw CLI::ValidationError("--chapter", fmt::format("there is no kitchen {}", chapter));
        }
    };
    const auto limitJobs = [](int jobs) { setenv("SIZZLYN_JOBS", std::to_string(jobs).c_str(), true); };

    command.add_option_function<std::vector<int>>("--chapter", choose, "Only these restaurants")->type_name("N");
    command.add_option_function<int>("--jobs", limitJobs, "Levels played at once; one a core unless given")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    return plans;
}

}  // namespace sizzlyn
