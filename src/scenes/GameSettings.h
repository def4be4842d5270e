#pragma once

#include <string>

namespace sizzlyn {

/// The addresses, ids and tokens that the scenes hand to their components. The app gives them their values.
struct GameSettings {
    /// Scheme and host, without a trailing slash. It stands for every host of the back end.
    std::string backendUrl;
};

}  // namespace sizzlyn
