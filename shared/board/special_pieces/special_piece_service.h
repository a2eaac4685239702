#pragma once

#include "shared/board/patterns/piece_pattern_service.h"
#include "shared/board/pieces/piece_list.h"

namespace ZQ::Tessaro::SharedSimulation {

class IRandomService;

/// What an effect strikes.
struct AffectedPieces {
    PieceList Main;
    /// What a propeller flies to.
    PieceList Additional;
};

/// Works out what special pieces strike. It marks nothing, but propellers and lightnings take counted draws.
class SpecialPieceService {
public:
    SpecialPieceService(const ServerContext& context, IRandomService& random, const PiecePatternService& patterns)
        : _context(context), _random(random), _patterns(patterns) {}

    /// The area of one kind on a cell. Its random picks avoid the excluded pieces.
    AffectedPieces GetAffectedEntitiesForSpecialPiece(PieceIndex cell, SpecialPieceType type,
                                                      std::span<const ServerEntity> excludedPieces = {});

    /// The area of two kinds fired together on a cell. A piece may be in both of its lists.
    AffectedPieces GetAffectedEntitiesForSpecialPieceCombo(PieceIndex cell, SpecialPieceType first,
                                                           SpecialPieceType second);

private:
    PieceList GetArea(const PiecePattern& pattern, PieceIndex cell) const;
    PieceList PickPieces(std::size_t count, std::span<const ServerEntity> excludedPieces = {});
    AffectedPieces GetPropellerArea(PieceIndex cell, std::span<const ServerEntity> excludedPieces);
    AffectedPieces GetJoinedAreas(PieceIndex cell, SpecialPieceType first, SpecialPieceType second);

    const ServerContext& _context;
    IRandomService& _random;
    const PiecePatternService& _patterns;
};

} // namespace ZQ::Tessaro::SharedSimulation
