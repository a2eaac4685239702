#pragma once

#include <chrono>
#include <cstdint>

namespace GlimoraSim {

struct BenchResult {
    std::int64_t Ticks = 0;
    /// For whole games, from their construction to their last snapshot.
    std::chrono::nanoseconds Duration{};
    /// A hash of every game's final snapshot. It changes only when the rules behave differently.
    std::uint64_t Signature = 0;
};

/// Plays the bot against a scripted one, always in the same games. A simulation has room for only one of its own.
BenchResult RunBench(int gameCount);

} // namespace GlimoraSim
