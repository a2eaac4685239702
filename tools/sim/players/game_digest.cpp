/*
 * Puts the state of a game into plain text, so that two games can be compared or hashed, and a
 * difference can be read. `DigestOfTurn` heads the text of `DigestOfGame` with whose turn it is.
 * The bench hashes it at the end of each game.
 */
#include "tools/sim/players/game_digest.h"

#include "shared/flow/snapshots/snapshot_extensions.h"
#include "shared/state/context/server_context.h"
#include "shared/state/snapshot/snapshot_model.h"

namespace GlimoraSim {
namespace {

std::string Describe(const PlayerModel& player) {
    std::string text = fmt::format("{} has {} points and a charge of {}", player.UserId, player.Score,
                                   player.SelectedBoosterModel.value().CurrentCharge);
    // Only used tools are named, so a tool that is merely selected leaves no trace in the text.
    for (const PlayerToolModel& tool : player.SelectedTools.value()) {
        if (tool.IsUsed) text += fmt::format(", used the {}", tool.ToolType);
    }
    return text + '\n';
}

std::string Describe(const PieceInfoModel& piece) {
    // Piece 7 at X 2 and Y 3 begins "piece 7 on 2,3 is".
    return fmt::format("piece {} on {},{} is {} {}{}\n", piece.Id, piece.PieceIndex.X, piece.PieceIndex.Y, piece.Color,
                       piece.Type, piece.IsSpecialGift ? ", a gift" : "");
}

} // namespace

std::string DigestOfGame(const SimulationServices& game) {
    const SnapshotModel snapshot = GetSnapshotModel(game.Context, game.Random, /*isManual=*/false, game.Logger).value();
    // The count of random draws tells apart two games whose boards look alike but whose next
    // random numbers would differ.
    std::string text = fmt::format("{} draws\n", snapshot.RndNextCount);
    for (const PlayerModel& player : snapshot.Players.value()) text += Describe(player);
    // Pieces keep the snapshot's order, so the same board listed differently gives a different
    // digest.
    for (const auto& piece : snapshot.BoardState.value().Pieces.value()) text += Describe(piece.value());
    return text;
}

std::string DigestOfTurn(const SimulationServices& game) {
    const ServerEntity player = game.Context.currentPlayerEntity();
    return fmt::format("turn {} in round {} gives {} moves to {}\n{}", game.Context.turn().TurnCount,
                       game.Context.round().CurrentRound, player.remainingMove().Value, player.player().PlayerId,
                       DigestOfGame(game));
}

} // namespace GlimoraSim
