#pragma once

#include "tools/dev/levels/Rehearsal.h"

namespace sizzlyn {

/// Fits a drafted level to its kitchen by having the bot play it: the pace to what the kitchen can turn out, and the
/// objective to what that pace yields. Throws when no pace lets the bot keep the level's condition.
LevelData Tune(Rehearsal& rehearsal, LevelData draft);

}  // namespace sizzlyn
