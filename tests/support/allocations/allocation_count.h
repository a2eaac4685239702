#pragma once

#include <cstddef>

namespace Testing {

/// How often this thread has called operator new. Linking this library replaces that operator.
std::size_t AllocationCount();

/// How many allocations an action makes on this thread.
std::size_t AllocationsOf(auto action) {
    const std::size_t before = AllocationCount();
    action();
    return AllocationCount() - before;
}

} // namespace Testing
