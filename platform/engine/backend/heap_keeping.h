#pragma once

#include <chrono>

namespace Platform::Engine {

/// How the game keeps its heap small. The real-time loop does both; a program that steps an engine itself, such as a
/// benchmark of the game's memory, does the same so as to hold what the game holds.
namespace HeapKeeping {

/// Left alone, the allocator keeps the memory of the large bitmaps that pass through on their way to a texture: from
/// here on, a block of a megabyte or more comes straight from the system and goes back to it when freed.
void ReturnLargeBlocksToTheSystem();

/// A screen that closes leaves much of the heap free, and the allocator keeps it: fifteen megabytes after a match.
/// This gives the free pages back, which takes a millisecond or two.
void GiveBackFreeMemory();

/// How often the game gives the free memory back.
constexpr std::chrono::seconds Period{5};

} // namespace HeapKeeping
} // namespace Platform::Engine
