#pragma once

#include <string>

#include "tools/sound/Signal.h"

/// The WAV file format.
namespace sizzlyn::sound {

/// The bytes of a 16-bit stereo file.
std::string EncodeWave(const Stereo& stereo);

}  // namespace sizzlyn::sound
