#include "platform/base/Memory.h"

#include <cstddef>  // tells which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace sizzlyn {
namespace {

/// The allocator's own starting point, which it would otherwise raise to the largest block freed so far.
[[maybe_unused]] constexpr int LARGE_BLOCK_BYTES = 128 * 1024;

}  // namespace

void ReturnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
#endif
}

}  // namespace sizzlyn
