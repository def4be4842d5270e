#pragma once

#include "tools/sound/Score.h"
#include "tools/sound/Signal.h"

/// Turns a score into a finished clip.
namespace sizzlyn::sound {

/// The clip is levelled, keeps headroom, and either ends in silence or runs seamlessly into its own start.
Stereo Mix(const Score& score);

}  // namespace sizzlyn::sound
