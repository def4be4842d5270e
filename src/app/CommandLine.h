#pragma once

#include "app/AppOptions.h"

namespace CLI {
class App;
}

namespace sizzlyn {

/// Adds the options that the game and the developer's tool have in common.
void AddAppOptions(CLI::App& program, AppOptions& options);

/// Parses the command line, which runs the program's callbacks, and returns the exit status. A mistake in the line or
/// an exception from a callback becomes one line on standard error.
int RunProgram(CLI::App& program, int argumentCount, const char* const* arguments);

}  // namespace sizzlyn
