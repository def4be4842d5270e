#pragma once

#include "platform/Platform.h"
#include "platform/desktop/Window.h"

namespace sizzlyn {

struct DesktopOptions {
    Files::Path dataDir;
    /// Whether any service is on another machine.
    bool needsNetwork = false;
};

/// The platform of a player's computer, drawing into a window that must outlive it. It is complete after
/// `AddOnlineServices`, which has to wait for the cloud's address.
Platform MakeDesktopPlatform(Window& window, const DesktopOptions& options);

}  // namespace sizzlyn
