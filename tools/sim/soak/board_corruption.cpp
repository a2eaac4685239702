#include "tools/sim/soak/board_corruption.h"

#include <array>

#include "platform/core/lists.h"
#include "shared/board/switching/switch_extensions.h"
#include "tools/sim/players/random_player.h"

namespace GlimoraSim {
namespace {

void Move(ServerContext& context, const ServerEntity& piece, Dice& dice) {
    const PieceIndex from = piece.pieceIndex().Value;
    const PieceIndex to = DrawCell(context, dice);
    if (from != to) SwapPieceIndices(context, from, to);
}

// The checkpoint compares only the board. A blue or red piece that was repainted and then destroyed would leave
// nothing for it to see, but a booster bar that is off by one.
void Repaint(ServerContext&, const ServerEntity& piece, Dice& dice) {
    using enum PieceColor;
    constexpr std::array Uncollected{Yellow, Orange, Green, Purple};
    if (Platform::Contains(Uncollected, piece.piece().Color)) piece.ReplacePiece(dice.OneOf(Uncollected));
}

void Arm(ServerContext&, const ServerEntity& piece, Dice&) {
    piece.ReplaceSpecialPiece(SpecialPieceType::Bomb);
}

} // namespace

void CorruptBoard(ServerContext& context, Dice& dice) {
    const auto corrupt = dice.OneOf(std::array{Move, Repaint, Arm});
    const ServerEntity piece = context.GetEntityWithPieceIndex(DrawCell(context, dice));
    corrupt(context, piece, dice);
}

} // namespace GlimoraSim
