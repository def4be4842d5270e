#pragma once

namespace sizzlyn {

/// Has the allocator give each large block pages of its own, which go back to the system as soon as the block is
/// freed. Otherwise it keeps freed large blocks for later, each with the thread that made it: a scene's art, rasterised
/// on every core, would leave behind most of the memory that it took, and the next scene's art would come on top.
void ReturnLargeBlocksWhenFreed();

}  // namespace sizzlyn
