#pragma once

#include <string>

#include "scenes/GameSettings.h"

namespace sizzlyn {

/// This game's settings, for the back end at that address.
GameSettings MakeGameSettings(std::string backendUrl);

}  // namespace sizzlyn
