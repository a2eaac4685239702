#pragma once

#include <string>

#include "platform/core/record.h"
#include "shared/state/simulation_namespace.h"

namespace ZQ::Tessaro::SharedSimulation {

/// A player's total score.
struct PlayerScoreModel {
    RECORD(PlayerScoreModel);
    FIELD(std::string, PlayerId);
    FIELD(int, Score);
    /// The points just added, which `Score` includes; 0 in a game's result.
    FIELD(int, AddedScore);
};

} // namespace ZQ::Tessaro::SharedSimulation
