#pragma once

#include "tools/driver/Driver.h"

namespace CLI {
class App;
}

namespace sizzlyn {

// Each adds one subcommand of sizzlyn-dev, whose callback reads the common options and fails by throwing.

void AddBenchCommand(CLI::App& program, const DriverOptions& options);
void AddCampaignCommand(CLI::App& program, const DriverOptions& options);
void AddDriveCommand(CLI::App& program, const DriverOptions& options);
void AddGalleryCommand(CLI::App& program, const DriverOptions& options);
void AddGenerateCommand(CLI::App& program, const DriverOptions& options);
void AddLevelsCommand(CLI::App& program, const DriverOptions& options);
void AddMonkeyCommand(CLI::App& program, const DriverOptions& options);

inline constexpr auto COMMANDS = {
    AddDriveCommand,    AddGalleryCommand, AddGenerateCommand, AddLevelsCommand,
    AddCampaignCommand, AddMonkeyCommand,  AddBenchCommand,
};

}  // namespace sizzlyn
