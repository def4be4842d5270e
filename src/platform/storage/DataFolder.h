#pragma once

#include "platform/storage/Files.h"

/// Where the player's files live.
namespace sizzlyn::DataFolder {

inline constexpr std::string_view PREFERENCES_FILE = "preferences.json";

/// The game's folder under `XDG_DATA_HOME`. Throws `StartupError` for a user who has no home.
Files::Path Default();
/// Makes the folder if need be. Throws `StartupError` unless files can be written there.
void Prepare(const Files::Path& folder);

}  // namespace sizzlyn::DataFolder
