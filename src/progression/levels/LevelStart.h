#pragma once

#include "foundation/data/content/LevelId.h"

namespace sizzlyn {

/// Clears what the last won level has handed over to the menu.
void ForgetWonLevel();

/// Takes what a level costs, which is one energy and the chosen boosters, saves, and goes to its kitchen or, the first
/// time, to its walk-through. Without the energy it changes nothing and answers false.
bool StartLevel(LevelId level);

}  // namespace sizzlyn
