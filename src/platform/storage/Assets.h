#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/Files.h"

/// The read-only files that ship with the game, named from the assets folder: "art/ui/panel.svg".
namespace sizzlyn::Assets {

Files::Path PathOf(std::string_view name);
std::optional<std::string> Read(std::string_view name);
/// The names of all assets below a folder, sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace sizzlyn::Assets
