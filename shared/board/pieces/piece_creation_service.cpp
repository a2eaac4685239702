/*
 * Gives each new entity the next id, then a colour and a cell when it is to be a piece. Choosing
 * an empty cell is up to the caller.
 */
#include "shared/board/pieces/piece_creation_service.h"

namespace ZQ::Tessaro::SharedSimulation {

ServerEntity PieceCreationService::GetNewPieceEntity(ServerContext& context) {
    const ServerEntity piece = context.CreateEntity();
    piece.AddPieceId(GetNewId());
    return piece;
}

ServerEntity PieceCreationService::CreatePiece(ServerContext& context, PieceColor color, PieceIndex cell) {
    const ServerEntity piece = GetNewPieceEntity(context);
    piece.AddPiece(color);
    piece.AddPieceIndex(cell);
    return piece;
}

} // namespace ZQ::Tessaro::SharedSimulation
