#pragma once

#include "platform/core/record.h"
#include "shared/state/piece/piece_color.h"
#include "shared/state/piece/piece_index.h"
#include "shared/state/simulation_namespace.h"

namespace ZQ::Tessaro::SharedSimulation {

/// A swap that would make a match or a combination.
struct PotentialMoveModel {
    RECORD(PotentialMoveModel);
    FIELD(PieceColor, MatchColor);
    FIELD(PieceIndex, SourceIndex);
    FIELD(PieceIndex, DestinationIndex);

    bool operator==(const PotentialMoveModel&) const = default;
};

} // namespace ZQ::Tessaro::SharedSimulation
