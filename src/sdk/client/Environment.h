#pragma once

namespace sizzlyn {

/// Which set of the back end's hosts the SDK talks to.
enum class Environment { Production = 0, Development = 1 };

}  // namespace sizzlyn
