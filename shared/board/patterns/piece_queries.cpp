/*
 * Collects pieces from the board: runs of one colour, the cells of a pattern, whole rows, columns
 * and crosses. Cells are looked up one at a time and empty ones contribute nothing, so a result
 * can be smaller than the area asked for, or empty. Its order is the order in which the cells were
 * visited. Where two lists are combined, only missing pieces are added, so that a shared one
 * appears once.
 */
#include "shared/board/patterns/piece_queries.h"

#include <stdexcept>

#include "platform/core/lists.h"
#include "shared/board/geometry/board_extensions.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

void AppendPieceOn(const ServerContext& context, PieceIndex cell, PieceList& pieces) {
    if (ServerEntity piece = context.GetEntityWithPieceIndex(cell)) pieces.push_back(std::move(piece));
}

// Neither reads nor returns the origin. In a row of red, red, empty, red, blue, a red search from
// x = 2 takes x = 1 and 0 on the left, then x = 3 on the right, where blue ends it.
PieceList GetLineOfSameColorOnDirections(const ServerContext& context, PieceIndex origin, PieceColor color,
                                         std::initializer_list<MatchCheckDirection> directions) {
    PieceList line;
    for (const MatchCheckDirection direction : directions) {
        for (PieceIndex cell = origin;;) {
            cell = GetNextIndexInDirection(cell, direction);
            const ServerEntity piece = context.GetEntityWithPieceIndex(cell);
            // The walk's only exit. It has no bounds check of its own and relies on finding no
            // piece beyond the edge.
            if (!piece || piece.piece().Color != color) break;
            line.push_back(piece);
        }
    }
    return line;
}

} // namespace

PieceIndex PieceExtensions::GetNextIndexInDirection(PieceIndex currentIndex, MatchCheckDirection direction) {
    switch (direction) {
        case MatchCheckDirection::Left: return currentIndex + PieceOffset(-1, 0);
        case MatchCheckDirection::Right: return currentIndex + PieceOffset(1, 0);
        case MatchCheckDirection::Up: return currentIndex + PieceOffset(0, 1);
        case MatchCheckDirection::Down: return currentIndex + PieceOffset(0, -1);
    }
    // Reached only by a value outside the four directions, since each case returns.
    throw std::out_of_range(fmt::format("There is no direction {}.", direction));
}

PieceList PieceExtensions::GetHorizontalLineOfSameColor(const ServerContext& context, PieceIndex origin,
                                                        PieceColor color) {
    return GetLineOfSameColorOnDirections(context, origin, color,
                                          {MatchCheckDirection::Left, MatchCheckDirection::Right});
}

PieceList PieceExtensions::GetVerticalLineOfSameColor(const ServerContext& context, PieceIndex origin,
                                                      PieceColor color) {
    return GetLineOfSameColorOnDirections(context, origin, color, {MatchCheckDirection::Up, MatchCheckDirection::Down});
}

// Looks at no colours and accepts gaps. A caller that needs the full shape must check first, as
// FindPattern does with GetSharedColor.
PieceList PieceExtensions::GetPiecesWithPattern(const ServerContext& context, const PiecePattern& pattern,
                                                PieceIndex origin) {
    PieceList pieces;
    pieces.reserve(pattern.PieceOffsets.size());
    for (const PieceOffset offset : pattern.PieceOffsets) AppendPieceOn(context, origin + offset, pieces);
    return pieces;
}

PieceList PieceExtensions::GetPiecesInArea(const ServerContext& context, const PiecePattern& pattern,
                                           PieceIndex origin) {
    PieceList pieces;
    // Patterns do not list their origin, so it is added separately and comes first.
    AppendPieceOn(context, origin, pieces);
    Platform::AppendMissing(pieces, GetPiecesWithPattern(context, pattern, origin));
    return pieces;
}

PieceList PieceExtensions::GetAllHorizontalPiecesOnRow(const ServerContext& context, int y) {
    PieceList row;
    for (int x = 0; x < GetBoardWidth(context); ++x) AppendPieceOn(context, {x, y}, row);
    return row;
}

PieceList PieceExtensions::GetAllVerticalPiecesOnColumn(const ServerContext& context, int x) {
    PieceList column;
    // Runs from the bottom up, as Up is the direction of growing y.
    for (int y = 0; y < GetBoardHeight(context); ++y) AppendPieceOn(context, {x, y}, column);
    return column;
}

PieceList PieceExtensions::GetPiecesOnCross(const ServerContext& context, PieceIndex center) {
    PieceList cross = GetAllVerticalPiecesOnColumn(context, center.X);
    // The centre lies on both lines but is kept once, from the column. A full board 8 wide and 9
    // high gives 9 + 7 = 16 pieces.
    Platform::AppendMissing(cross, GetAllHorizontalPiecesOnRow(context, center.Y));
    return cross;
}

} // namespace ZQ::Tessaro::SharedSimulation
