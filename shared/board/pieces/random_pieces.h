#pragma once

// Pieces are picked by rejection: a counted cell is drawn, and drawn again while its piece will not do. A pick gives
// up after 1002 cells, and so may find fewer pieces than asked for. It never takes one that is marked for disposal.

#include "shared/board/pieces/piece_list.h"

namespace ZQ::Tessaro::SharedSimulation {

class IRandomService;

/// Distinct pieces, in the order drawn.
PieceList GetRandomPiecesOnBoard(const ServerContext& context, IRandomService& random, std::size_t count,
                                 std::span<const ServerEntity> excludedPieces = {});

/// Distinct pieces of any other colour, in the order drawn.
PieceList GetRandomPiecesExcludeSpecificColorFromBoard(const ServerContext& context, IRandomService& random,
                                                       std::size_t count, PieceColor excludeColor);

} // namespace ZQ::Tessaro::SharedSimulation
