#pragma once

#include <cstddef>

namespace sizzlyn {

/// How often this thread has called `new`.
std::size_t AllocationCount();

}  // namespace sizzlyn
