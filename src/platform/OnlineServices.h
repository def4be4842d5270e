#pragma once

#include <string>

#include "platform/Platform.h"

namespace sizzlyn {

struct OnlineOptions {
    std::string cloudUrl;     ///< When empty, the cloud is out of reach.
    bool useKeyring = false;  ///< Otherwise secrets stay in memory.
};

/// Gives a platform the desktop's cloud, sign-ins, analytics, attribution and secrets. Its data folder, clock and HTTP
/// client must be in place, and stay.
void AddOnlineServices(Platform& platform, const OnlineOptions& options);

}  // namespace sizzlyn
