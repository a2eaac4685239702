/*
 * Answers questions about the board's size, cells and contents from the game definition and the
 * pieces in the context, and keeps no state of its own. Cells count from 0, with y growing
 * upwards. The size functions and IsOnBoard cope with a context without a game, while the middle
 * functions read the game directly and need one.
 */
#include "shared/board/geometry/board_extensions.h"

#include "shared/board/pieces/piece_colors.h"
#include "shared/board/pieces/piece_list.h"
#include "shared/state/board/board_state_model.h"
#include "shared/state/game/game_definition_model.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

constexpr int NoSize = -1;

std::size_t GetCellCount(const ServerContext& context) {
    const ServerEntity game = context.gameEntity();
    if (!game) return 0;

    const GameDefinitionModel& definition = *game.game().GameDefinition;
    // The width is converted before multiplying, so the product is computed as size_t and not as
    // int.
    return static_cast<std::size_t>(definition.BoardWidth) * definition.BoardHeight;
}

} // namespace

int BoardExtensions::GetBoardWidth(const ServerContext& context) {
    return context.hasGame() ? context.game().GameDefinition->BoardWidth : NoSize;
}

int BoardExtensions::GetBoardHeight(const ServerContext& context) {
    return context.hasGame() ? context.game().GameDefinition->BoardHeight : NoSize;
}

bool BoardExtensions::IsOnBoard(const ServerContext& context, PieceIndex cell) {
    // Without a game both sizes are -1, so no cell can pass.
    return cell.X >= 0 && cell.X < GetBoardWidth(context) && cell.Y >= 0 && cell.Y < GetBoardHeight(context);
}

bool BoardExtensions::IsBoardFull(const ServerContext& context) {
    // Compares counts only, which relies on no two pieces sharing a cell.
    return context.GetGroup(ServerMatcher::PieceIndex()).Count() == GetCellCount(context);
}

PieceIndex BoardExtensions::GetBoardMiddlePieceIndex(const ServerContext& context) {
    const GameDefinitionModel& game = *context.game().GameDefinition;
    // Integer division: 7 by 7 gives (3, 3), the true centre, while a width of 8 gives column 4,
    // the right one of the middle two.
    return {game.BoardWidth / 2, game.BoardHeight / 2};
}

ServerEntity BoardExtensions::GetBoardMiddlePieceEntity(const ServerContext& context) {
    return context.GetEntityWithPieceIndex(GetBoardMiddlePieceIndex(context));
}

std::optional<int> BoardExtensions::GetBoardMiddlePieceId(const ServerContext& context) {
    const ServerEntity piece = GetBoardMiddlePieceEntity(context);
    return piece ? std::optional(piece.pieceId().Value) : std::nullopt;
}

BoardStateModel BoardExtensions::GetBoardState(const ServerContext& context) {
    BoardStateModel board{.BoardWidth = GetBoardWidth(context), .BoardHeight = GetBoardHeight(context)};
    // One slot per cell; a cell without a piece keeps its default entry.
    auto& slots = board.Pieces.emplace(GetCellCount(context));
    for (const ServerEntity& piece : context.GetEntities(ServerMatcher::PieceIndex())) {
        PieceInfoModel info = GetPieceInfo(piece);
        info.IsSpecialGift = piece.isSpecialGift();
        // at() throws for a piece outside the board instead of writing past the slots.
        slots.at(board.SlotOf(info.PieceIndex)) = info;
    }
    return board;
}

std::string BoardExtensions::GetBoardString(const ServerContext& context) {
    std::string text;
    for (int y = GetBoardHeight(context) - 1; y >= 0; --y) {
        for (int x = 0; x < GetBoardWidth(context); ++x) {
            const ServerEntity piece = context.GetEntityWithPieceIndex({x, y});
            text += fmt::format("[{}]", piece ? GetShortString(piece.piece().Color) : "");
        }
        text += '\n';
    }
    return text;
}

} // namespace ZQ::Tessaro::SharedSimulation
