#pragma once

// The pieces on a shape of cells. Empty cells and cells off the board are skipped; a piece that is marked for
// disposal still stands on its cell.

#include "shared/board/patterns/piece_pattern_service.h"
#include "shared/board/pieces/piece_list.h"

namespace ZQ::Tessaro::SharedSimulation {
inline namespace PieceExtensions {

/// Throws std::out_of_range for a value that is no direction.
PieceIndex GetNextIndexInDirection(PieceIndex currentIndex, MatchCheckDirection direction);

/// The unbroken run of a colour to the left of a cell, then that to its right. The cell itself is not looked at.
PieceList GetHorizontalLineOfSameColor(const ServerContext& context, PieceIndex origin, PieceColor color);
/// The unbroken run of a colour above a cell, then that below it. The cell itself is not looked at.
PieceList GetVerticalLineOfSameColor(const ServerContext& context, PieceIndex origin, PieceColor color);

/// The pieces on a pattern's cells, without the one on its origin.
PieceList GetPiecesWithPattern(const ServerContext& context, const PiecePattern& pattern, PieceIndex origin);
/// The piece on the origin, then those on the pattern's cells.
PieceList GetPiecesInArea(const ServerContext& context, const PiecePattern& pattern, PieceIndex origin);

/// From left to right.
PieceList GetAllHorizontalPiecesOnRow(const ServerContext& context, int y);
/// From the bottom up.
PieceList GetAllVerticalPiecesOnColumn(const ServerContext& context, int x);
/// The column of a cell, then the rest of its row.
PieceList GetPiecesOnCross(const ServerContext& context, PieceIndex center);

} // namespace PieceExtensions
} // namespace ZQ::Tessaro::SharedSimulation
