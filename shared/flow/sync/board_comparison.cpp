/*
 * Looks up each received piece by id among the local entities and puts the first difference into
 * words.
 */
#include "shared/flow/sync/board_comparison.h"

#include <fmt/format.h>

namespace ZQ::Tessaro::SharedSimulation {
namespace {

std::optional<std::string_view> FindPieceDifference(const ServerEntity& local, const PieceInfoModel& piece) {
    const bool shouldBeSpecial = piece.Type != SpecialPieceType::None;
    // Asks for the piece before its color, so an entity without a piece is also reported as having
    // a different color.
    if (!local.hasPiece() || local.piece().Color != piece.Color) return "has different color";
    if (local.hasSpecialPiece() && !shouldBeSpecial) return "shouldn't have a special piece on it";
    if (!local.hasSpecialPiece() && shouldBeSpecial) return "should have a special piece attached";
    // By now both sides agree on whether there is a special piece, so the local type can be read.
    if (shouldBeSpecial && local.specialPiece().Type != piece.Type) return "has a different special piece type";
    if (!local.hasPieceIndex() || local.pieceIndex().Value != piece.PieceIndex) return "has a different piece index";
    if (local.isSpecialGift() != piece.IsSpecialGift) return "has different special gift state";
    return std::nullopt;
}

} // namespace

std::optional<std::string> FindBoardDifference(ServerContext& context, const BoardStateModel& board) {
    for (const auto& slot : board.Pieces.value()) {
        const PieceInfoModel& piece = slot.value();
        const ServerEntity local = context.GetEntityWithPieceId(piece.Id);
        if (!local) return fmt::format("Can't find piece with id {}.", piece.Id);
        // One difference is enough to end the search, since the board check then hands on the
        // whole received board.
        if (const auto difference = FindPieceDifference(local, piece)) {
            return fmt::format("Piece with id {} {}.", piece.Id, *difference);
        }
    }
    return std::nullopt;
}

} // namespace ZQ::Tessaro::SharedSimulation
