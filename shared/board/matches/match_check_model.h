#pragma once

#include <optional>
#include <variant>

#include "shared/board/patterns/piece_pattern_service.h"
#include "shared/board/pieces/piece_list.h"

namespace ZQ::Tessaro::SharedSimulation {

/// A straight run of one colour.
struct MatchCheckLineModel {
    MatchOrientation RequiredOrientation;
    std::size_t MinPieceCount;
};

/// Any one of a shape's rotations.
struct MatchCheckPatternModel {
    std::span<const PiecePattern> PatternAlternatives;
};

/// What stands on the cell from which a check looks.
enum class MatchOrigin { PlacedPiece, TrialColor };

/// One shape that makes a match, with the special piece that it leaves.
struct MatchCheckModel {
    MatchType Type;
    std::variant<MatchCheckLineModel, MatchCheckPatternModel> Shape;
    SpecialPieceType ResultingSpecialPieceType;

    /// None for a pattern.
    MatchOrientation Orientation() const;

    /// The other pieces of the match that a colour on a cell completes, or none.
    std::optional<PieceList> GetMatchingPieceEntities(const ServerContext& context, PieceIndex cell, PieceColor color,
                                                      MatchOrigin origin) const;
};

} // namespace ZQ::Tessaro::SharedSimulation
