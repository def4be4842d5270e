#pragma once

#include "tools/sound/Signal.h"

/// The sound of a small, warm room.
namespace sizzlyn::sound {

/// Lengthens both channels by the room's tail. At an amount of 1 the room is about as loud as the sound itself.
void AddReverb(Stereo& stereo, double amount);

}  // namespace sizzlyn::sound
