#pragma once

#include <cstdint>

namespace sizzlyn {

/// Counts, in every scene, each object made, moved to another parent, shown, hidden or destroyed. What the objects show
/// can have come or gone, or been moved by a layout, only when this has changed.
std::uint64_t TreeRevision();

}  // namespace sizzlyn
