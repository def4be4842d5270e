#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "app/PlayInWindow.h"

// NOLINTNEXTLINE(bugprone-exception-escape): only a mistake in declaring the options throws, and should end it.
int main(int argumentCount, char** arguments) {
    sizzlyn::AppOptions options{.size = {1280, 720}};

    CLI::App program("Sizzlyn: cook, serve, and grow a street of restaurants.", "sizzlyn");
    sizzlyn::AddAppOptions(program, options);
    program.add_flag("--say-first-frame", options.saysFirstFrame)->group("");  // for timing the launch
    program.callback([&options] { sizzlyn::PlayInWindow(options); });
    return sizzlyn::RunProgram(program, argumentCount, arguments);
}
