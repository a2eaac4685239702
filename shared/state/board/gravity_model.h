#pragma once

#include <vector>

#include "platform/core/record.h"
#include "shared/state/piece/piece_color.h"
#include "shared/state/piece/piece_index.h"
#include "shared/state/simulation_namespace.h"

namespace ZQ::Tessaro::SharedSimulation {

/// A piece that falls.
struct PieceFallModel {
    RECORD(PieceFallModel);
    FIELD(int, PieceId);
    FIELD(PieceIndex, OriginalIndex);
    FIELD(PieceIndex, DestinationIndex);
    /// The piece's place in the order of falling.
    FIELD(int, VerticalOrder);
};

/// A new piece that falls in from `SourceIndex`, above the board.
struct FillPieceModel {
    RECORD(FillPieceModel);
    FIELD(int, Id);
    FIELD(PieceColor, Color);
    FIELD(PieceIndex, SourceIndex);
    FIELD(PieceIndex, DestinationIndex);
    FIELD(int, VerticalOrder);
};

/// One pass of gravity and refill.
struct GravityModel {
    RECORD(GravityModel);
    FIELD(std::vector<PieceFallModel>, FallingPieces);
    FIELD(std::vector<FillPieceModel>, FilledPieces);
};

} // namespace ZQ::Tessaro::SharedSimulation
