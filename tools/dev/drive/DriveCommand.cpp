/*
 * Registers the `drive` subcommand, whose callback holds the options by reference, so they must
 * outlive the parsing of the command line.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "tools/dev/Commands.h"
#include "tools/dev/drive/Conversation.h"

namespace sizzlyn {

void AddDriveCommand(CLI::App& program, const DriverOptions& options) {
    program.add_subcommand("drive", "Answer commands from standard input, each with a line of JSON")
        ->callback([&options] { Conversation(options).Run(std::cin, std::cout); });
}

}  // namespace sizzlyn
