#pragma once

#include "platform/Platform.h"

namespace sizzlyn {

/// The platform that the running engine stands on.
Platform& Host();

inline Preferences& Prefs() {
    return *Host().preferences;
}

/// The one source of game randomness, so that a seed replays exactly.
inline Random& Rng() {
    return Host().random;
}

/// Ends the app after this frame, as closing the window would.
void QuitApp();

}  // namespace sizzlyn
