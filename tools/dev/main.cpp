#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "tools/dev/Commands.h"

namespace sizzlyn {
namespace {

std::string ProblemWithJsonFile(const std::string& file) {
    const auto text = Files::Read(file);
    if (!text) return "cannot read " + file;
    return nlohmann::json::parse(*text, nullptr, false).is_object() ? "" : file + " is not a JSON object";
}

void AddSimulationOptions(CLI::App& program, DriverOptions& options) {
    const auto storeNow = [&options](const std::string& text) {
        const auto time = DateTime::ParseIso(text);
        if (!time) throw CLI::ValidationError("--now", "expected a time such as 2027-03-01T09:00:00Z");
        options.now = *time;
    };

    program.add_option("--seed", options.seed, "The seed of all randomness")->type_name("N");
    program.add_option_function<std::string>("--now", storeNow, "The wall clock at launch; the zone comes from TZ")
        ->type_name("TIME");
    program.add_option("--remote-config", options.app.remoteConfigFile, "Key to text in JSON, for the embedded cloud")
        ->type_name("FILE")
        ->check(ProblemWithJsonFile);
}

}  // namespace
}  // namespace sizzlyn

// NOLINTNEXTLINE(bugprone-exception-escape): only a mistake in declaring the options throws, and should end it.
int main(int argumentCount, char** arguments) {
    sizzlyn::DriverOptions options;

    CLI::App program("Sizzlyn without a window, on a simulated clock.", "sizzlyn-dev");
    program.require_subcommand(0, 1);
    program.fallthrough();  // the common options may also follow the command
    sizzlyn::AddAppOptions(program, options.app);
    sizzlyn::AddSimulationOptions(program, options);
    for (const auto addCommand : sizzlyn::COMMANDS) addCommand(program, options);

    // Not left to the parser, which would say this of a misspelt command or option too.
    program.callback([&program] {
        if (program.get_subcommands().empty()) throw CLI::RequiredError("A command");
    });
    return sizzlyn::RunProgram(program, argumentCount, arguments);
}
