/*
 * Replaces the global operator new with one that counts each call per thread, so that a caller can
 * subtract two readings to learn what a stretch of code allocated.
 */
#include "tools/dev/bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t allocations = 0;
}

std::size_t sizzlyn::AllocationCount() {
    return allocations;
}

// The sanitizers have operators of their own, which must stay paired.
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)

void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would pass for exhausted memory here, so an empty request
    // takes one byte.
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
