/*
 * Replaces the global operator new and delete with ones on malloc and free, and counts the calls
 * to new for each thread.
 */
#include "tests/support/allocations/allocation_count.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocationCount = 0;

} // namespace

std::size_t Testing::AllocationCount() {
    return allocationCount;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocationCount;
    // malloc may return null for zero bytes, which the throwing form would take for a failure.
    return std::malloc(std::max<std::size_t>(size, 1));
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}
