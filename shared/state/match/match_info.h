#pragma once

#include <vector>

#include "platform/core/enumeration.h"
#include "platform/core/record.h"
#include "shared/state/piece/piece_color.h"
#include "shared/state/piece/piece_index.h"
#include "shared/state/piece/special_piece_type.h"
#include "shared/state/simulation_namespace.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Every type above `ThreeStraight` leaves a special piece. `None` is a placeholder for pieces destroyed otherwise.
ENUMERATION(MatchType, None = 0, ThreeStraight = 1, Square = 2, FourStraight = 3, LShape = 4, TShape = 5,
            FiveStraight = 6);

ENUMERATION(MatchOrientation, None = 0, Horizontal = 1, Vertical = 2);

ENUMERATION(MatchCheckDirection, Left = 0, Right = 1, Up = 2, Down = 3);

/// One match, as the match checker found it.
struct MatchInfo {
    RECORD(MatchInfo);
    FIELD(int, Id);
    FIELD(MatchType, Type);
    FIELD(PieceColor, Color);
    FIELD(int, OriginPieceId);
    /// The cell from which the match was found, and on which it leaves its special piece.
    FIELD(PieceIndex, OriginIndex);
    FIELD(std::vector<int>, PieceIds);
    FIELD(MatchOrientation, Orientation);
    FIELD(SpecialPieceType, CreatedSpecialPieceType);
};

} // namespace ZQ::Tessaro::SharedSimulation
