#pragma once

#include <string_view>

#include "tools/sound/Instrument.h"

/// The instruments that a score can name.
namespace sizzlyn::sound {

/// Null when no instrument has the name.
const Instrument* FindInstrument(std::string_view name);

}  // namespace sizzlyn::sound
