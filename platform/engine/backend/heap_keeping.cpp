/*
 * Tunes the C library's allocator; setting the mapping threshold explicitly also stops glibc from
 * adjusting it.
 */
#include "platform/engine/backend/heap_keeping.h"

#include <malloc.h>

namespace Platform::Engine::HeapKeeping {

void ReturnLargeBlocksToTheSystem() {
    constexpr int LargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
}

void GiveBackFreeMemory() {
    malloc_trim(0);
}

} // namespace Platform::Engine::HeapKeeping
