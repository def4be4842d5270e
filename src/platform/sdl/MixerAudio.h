#pragma once

#include <memory>

#include "platform/audio/AudioOutput.h"

namespace sizzlyn {

/// The system's sound device, or a silent output when there is none. It opens on another thread, for which the first
/// sound waits.
std::unique_ptr<IAudioOutput> OpenAudioOutput();

}  // namespace sizzlyn
