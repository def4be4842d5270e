#pragma once

#include <optional>
#include <string_view>

#include "platform/storage/Files.h"

namespace sizzlyn {

/// The file of a named sound. A name that is no sound is logged as an error.
std::optional<Files::Path> FindSoundFile(std::string_view name);

}  // namespace sizzlyn
