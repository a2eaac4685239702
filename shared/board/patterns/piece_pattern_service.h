#pragma once

#include <span>
#include <vector>

#include "shared/state/piece/piece_index.h"
#include "shared/state/simulation_namespace.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Cells around an origin, which is not listed itself. Pieces are collected in this order.
struct PiecePattern {
    std::vector<PieceOffset> PieceOffsets;
};

/// The shapes that make a match, and the areas that special pieces strike.
class PiecePatternService {
public:
    PiecePatternService();

    /// The origin is the corner.
    std::span<const PiecePattern> GetLShapePatterns() const { return _lShapePatterns; }
    /// The origin is where the stem meets the bar.
    std::span<const PiecePattern> GetTShapePatterns() const { return _tShapePatterns; }
    std::span<const PiecePattern> GetSquarePatterns() const { return _squarePatterns; }

    const PiecePattern& GetBombAffectPattern() const { return _bombPattern; }
    const PiecePattern& GetBigBombAffectPattern() const { return _bigBombPattern; }
    const PiecePattern& GetPropellerAffectPattern() const { return _propellerPattern; }

private:
    std::vector<PiecePattern> _lShapePatterns;
    std::vector<PiecePattern> _tShapePatterns;
    std::vector<PiecePattern> _squarePatterns;
    PiecePattern _bombPattern;
    PiecePattern _bigBombPattern;
    PiecePattern _propellerPattern;
};

} // namespace ZQ::Tessaro::SharedSimulation
