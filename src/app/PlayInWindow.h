#pragma once

#include "app/AppOptions.h"

namespace sizzlyn {

/// Opens the window and runs the game in it until the player quits. Throws when the game cannot start.
void PlayInWindow(const AppOptions& options);

}  // namespace sizzlyn
