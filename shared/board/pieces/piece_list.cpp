/*
 * Reads ids, cells and message models out of piece entities, changing none of them. The group form
 * applies the single-piece form to the group's entities.
 */
#include "shared/board/pieces/piece_list.h"

#include "platform/core/lists.h"

namespace ZQ::Tessaro::SharedSimulation {

std::vector<int> GetPieceIds(std::span<const ServerEntity> pieces) {
    return Platform::Transformed(pieces, [](const ServerEntity& piece) { return piece.pieceId().Value; });
}

std::vector<PieceIndex> GetPieceIndices(std::span<const ServerEntity> pieces) {
    return Platform::Transformed(pieces, [](const ServerEntity& piece) { return piece.pieceIndex().Value; });
}

// The entity needs its id, cell and colour components. The special one is optional, so it is asked
// for before it is read, and an ordinary piece reports None.
PieceInfoModel GetPieceInfo(const ServerEntity& piece) {
    return {
        .Id = piece.pieceId().Value,
        .PieceIndex = piece.pieceIndex().Value,
        .Color = piece.piece().Color,
        .Type = piece.hasSpecialPiece() ? piece.specialPiece().Type : SpecialPieceType::None,
    };
}

std::vector<PieceInfoModel> GetPieceInfosFromGroup(const Platform::Ecs::Group<ServerEntity>& pieces) {
    return Platform::Transformed(pieces.GetEntities(), GetPieceInfo);
}

} // namespace ZQ::Tessaro::SharedSimulation
