#pragma once

#include <stdexcept>

namespace sizzlyn {

/// Why the game cannot start on this machine, in one line that the player can act on.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace sizzlyn
