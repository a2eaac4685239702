#pragma once

#include <functional>

#include "tools/sim/soak/soak_game.h"

namespace GlimoraSim {

struct SoakOptions {
    int GameCount = 1000;
    /// Of the first game; each further one takes the next number.
    std::uint32_t Seed = 1;
    bool HasFaults = false;
};

/// Hears of each game that ends, and of the total so far. Calls come from any thread, but never two at once.
using SoakProgress = std::function<void(const SoakTally& game, const SoakTally& total)>;

/// Plays the games on all cores. The counts do not depend on how many there are.
SoakTally RunSoak(const SoakOptions& options, const SoakProgress& progress = {});

} // namespace GlimoraSim
