#pragma once

#include "platform/Platform.h"
#include "platform/desktop/Window.h"

namespace sizzlyn {

struct DesktopOptions {
    Files::Path dataDir;
    /// Whether any service is on another machine.
    bool needsNetwork = false;
};

/// The platform of a player's computer, drawing into a window that must outlive it.
Platform MakeDesktopPlatform(Window& window, const DesktopOptions& options);

}  // namespace sizzlyn
