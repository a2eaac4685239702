/*
 * Moves pieces by rewriting the cell each one carries, and builds the entity through which a swap
 * request reaches the rules.
 */
#include "shared/board/switching/switch_extensions.h"

namespace ZQ::Tessaro::SharedSimulation {

void SwitchExtensions::SwapPieceIndices(const ServerContext& context, PieceIndex source, PieceIndex destination) {
    // Both handles are fetched before any cell changes, because the lookup goes by cell and would
    // answer differently after the first removal. With one cell empty, the single piece just moves
    // across.
    const ServerEntity sourcePiece = context.GetEntityWithPieceIndex(source);
    const ServerEntity destinationPiece = context.GetEntityWithPieceIndex(destination);

    // A cell never holds two pieces, so both leave before either arrives.
    if (sourcePiece) sourcePiece.RemovePieceIndex();
    if (destinationPiece) destinationPiece.RemovePieceIndex();
    if (sourcePiece) sourcePiece.AddPieceIndex(destination);
    if (destinationPiece) destinationPiece.AddPieceIndex(source);
}

ServerEntity SwitchExtensions::CreateSwitchAttempt(ServerContext& context, PieceIndex source, PieceIndex destination,
                                                   std::string playerId) {
    const ServerEntity attempt = context.SetSwitchAttempt(source, destination);
    attempt.AddPlayerOwned(std::move(playerId));
    attempt.isMarkedForDispose(true);
    return attempt;
}

} // namespace ZQ::Tessaro::SharedSimulation
