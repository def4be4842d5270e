#pragma once

#include <string>

#include "platform/base/Math.h"
#include "platform/storage/Files.h"

namespace sizzlyn {

/// How the game is launched, with or without a window.
struct AppOptions {
    Files::Path dataDir;
    Size2i size{1920, 1080};
    /// Where either is empty, the embedded services answer.
    std::string backendUrl;
    std::string cloudUrl;
    /// A JSON object of key to text, for the embedded cloud to serve.
    Files::Path remoteConfigFile;
    /// Prints a line on standard output once the first frame is shown, for timing the launch from outside.
    bool saysFirstFrame = false;
};

}  // namespace sizzlyn
