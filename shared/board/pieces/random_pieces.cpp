/*
 * Draws random cells and collects the pieces on them that pass a set of tests. Both public
 * functions share one loop and differ only in the predicate they hand it: one rejects listed
 * pieces, the other a colour.
 */
#include "shared/board/pieces/random_pieces.h"

#include "platform/core/lists.h"
#include "shared/state/random/random_service.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

constexpr int MaxDrawnCells = 1002;

PieceList PickPieces(const ServerContext& context, IRandomService& random, std::size_t count, auto isExcluded) {
    PieceList picked;
    int drawnCells = 0;
    // The limit is tested after the draw, so at least one cell is drawn whatever the count.
    do {
        const ServerEntity piece = context.GetEntityWithPieceIndex(random.GetRandomPosition());
        // An empty cell has to be ruled out first, because the later tests read the piece. The
        // last test keeps a cell that is drawn twice from giving its piece twice.
        if (piece && !piece.isMarkedForDispose() && !isExcluded(piece) && !Platform::Contains(picked, piece)) {
            picked.push_back(piece);
        }
    } while (++drawnCells < MaxDrawnCells && picked.size() < count);
    return picked;
}

} // namespace

PieceList GetRandomPiecesOnBoard(const ServerContext& context, IRandomService& random, std::size_t count,
                                 std::span<const ServerEntity> excludedPieces) {
    return PickPieces(context, random, count,
                      [&](const ServerEntity& piece) { return Platform::Contains(excludedPieces, piece); });
}

PieceList GetRandomPiecesExcludeSpecificColorFromBoard(const ServerContext& context, IRandomService& random,
                                                       std::size_t count, PieceColor excludeColor) {
    return PickPieces(context, random, count,
                      [&](const ServerEntity& piece) { return piece.piece().Color == excludeColor; });
}

} // namespace ZQ::Tessaro::SharedSimulation
