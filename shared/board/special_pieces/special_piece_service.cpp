/*
 * Finds the pieces that a special piece, or a pair fired together, strikes from a cell. Bombs and
 * rockets have fixed shapes, lightnings pick random pieces, and propellers do both. Pairs with an
 * effect of their own are handled first, and other pairs are put together from the two single
 * effects. The results are only lists, so marking the pieces is left to the caller.
 */
#include "shared/board/special_pieces/special_piece_service.h"

#include "platform/core/lists.h"
#include "shared/board/patterns/piece_queries.h"
#include "shared/board/pieces/random_pieces.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

using enum SpecialPieceType;

constexpr std::size_t PropellerTargetCount = 1;
constexpr std::size_t DoublePropellerTargetCount = 3;
constexpr std::size_t LightningTargetCount = 12;
constexpr std::size_t DoubleLightningTargetCount = 24;

bool IsRocket(SpecialPieceType type) {
    return type == HorizontalRocket || type == VerticalRocket;
}

// The list is taken by value, so the caller's own list stays as it was and can be joined again.
PieceList Joined(PieceList pieces, std::span<const ServerEntity> others) {
    Platform::AppendMissing(pieces, others);
    return pieces;
}

} // namespace

AffectedPieces SpecialPieceService::GetAffectedEntitiesForSpecialPiece(PieceIndex cell, SpecialPieceType type,
                                                                       std::span<const ServerEntity> excludedPieces) {
    switch (type) {
        case Propeller: return GetPropellerArea(cell, excludedPieces);
        case HorizontalRocket: return {GetAllHorizontalPiecesOnRow(_context, cell.Y)};
        case VerticalRocket: return {GetAllVerticalPiecesOnColumn(_context, cell.X)};
        case Bomb: return {GetArea(_patterns.GetBombAffectPattern(), cell)};
        case Lightning: return {PickPieces(LightningTargetCount, excludedPieces)};
        case None: break;
    }
    // None and values outside the enum strike nothing: both lists are empty.
    return {};
}

AffectedPieces SpecialPieceService::GetAffectedEntitiesForSpecialPieceCombo(PieceIndex cell, SpecialPieceType first,
                                                                            SpecialPieceType second) {
    const auto areBoth = [&](SpecialPieceType type) { return first == type && second == type; };

    // The rockets need not be alike: a horizontal and a vertical one give the same cross as two of
    // a kind.
    if (IsRocket(first) && IsRocket(second)) return {GetPiecesOnCross(_context, cell)};
    if (areBoth(Bomb)) return {GetArea(_patterns.GetBigBombAffectPattern(), cell)};
    if (areBoth(Lightning)) return {PickPieces(DoubleLightningTargetCount)};
    if (areBoth(Propeller)) {
        // Unlike a single propeller, the pair may fly to pieces of its own area.
        return {GetArea(_patterns.GetPropellerAffectPattern(), cell), PickPieces(DoublePropellerTargetCount)};
    }
    return GetJoinedAreas(cell, first, second);
}

PieceList SpecialPieceService::GetArea(const PiecePattern& pattern, PieceIndex cell) const {
    return GetPiecesInArea(_context, pattern, cell);
}

PieceList SpecialPieceService::PickPieces(std::size_t count, std::span<const ServerEntity> excludedPieces) {
    return GetRandomPiecesOnBoard(_context, _random, count, excludedPieces);
}

AffectedPieces SpecialPieceService::GetPropellerArea(PieceIndex cell, std::span<const ServerEntity> excludedPieces) {
    const PieceList area = GetArea(_patterns.GetPropellerAffectPattern(), cell);
    // The area is struck anyway, so it is excluded from the pick and the flight reaches a piece
    // beyond it.
    return {area, PickPieces(PropellerTargetCount, Joined(area, excludedPieces))};
}

AffectedPieces SpecialPieceService::GetJoinedAreas(PieceIndex cell, SpecialPieceType first, SpecialPieceType second) {
    const AffectedPieces ofFirst = GetAffectedEntitiesForSpecialPiece(cell, first);
    // The second kind is told to avoid what the first strikes, so the order counts. Bomb then
    // Lightning picks its 12 pieces outside the bomb's area. Lightning then Bomb may overlap,
    // because a bomb ignores the excluded pieces.
    const AffectedPieces ofSecond =
        GetAffectedEntitiesForSpecialPiece(cell, second, Joined(ofFirst.Main, ofFirst.Additional));
    return {Joined(ofFirst.Main, ofSecond.Main), Joined(ofFirst.Additional, ofSecond.Additional)};
}

} // namespace ZQ::Tessaro::SharedSimulation
