#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace GlimoraSim {

/// What happened in some games of a soak.
struct SoakTally {
    std::int64_t Games = 0;
    std::int64_t Turns = 0;
    /// How often a follower was rebuilt from a snapshot.
    std::int64_t Resyncs = 0;
    /// Differences that outlasted resynchronisation; without faults, all differences.
    std::int64_t Desyncs = 0;
    /// Games that threw, never ended, or were not played out.
    std::int64_t Errors = 0;
    /// The first thing that went wrong in each game that failed, with the way to see it again.
    std::vector<std::string> Failures;

    SoakTally& operator+=(const SoakTally& other);
};

/// Plays one online match between a host and two followers, comparing them at every turn's start and at the end.
/// The seed decides everything.
SoakTally PlaySoakGame(std::uint32_t seed, bool hasFaults);

} // namespace GlimoraSim
