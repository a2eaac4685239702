/*
 * Checks the displayed match against the rules. Each side is first reduced to a `SnapshotModel`,
 * so that two different entity contexts can be compared field by field. `LogStateComparison`
 * fetches both contexts, builds the snapshots, logs the lines from `FindDifferences` and then both
 * snapshots in full. The helpers append to one shared list of lines, and an empty list means that
 * no difference was found.
 */
#include "client/match/debug/state_comparison.h"

#include <algorithm>

#include "client/game_state/contexts.h"
#include "shared/board/geometry/board_extensions.h"
#include "shared/flow/snapshots/snapshot_extensions.h"
#include "shared/state/context/contexts.h"
#include "shared/state/context/debug_context.h"

namespace Game::Gameplay {
namespace {

using Lines = std::vector<std::string>;

// A template because the rules and the display have different entity types. Without a player it
// gives a default `Guid`, so two sides that both lack a current player agree.
template <class Entity>
Guid IdOf(const Entity& player) {
    return player ? Guid::Parse(player.player().PlayerId) : Guid();
}

std::optional<PieceInfoModel> GetVisualPiece(GameContext& context, PieceIndex cell) {
    const GameEntity piece = context.GetEntityWithPieceIndex(cell);
    // A piece marked for disposal counts as gone, even though its entity can still be found at the
    // cell.
    if (!piece || piece.isMarkedForDispose()) return std::nullopt;

    const SpecialPieceType type = piece.hasSpecialPiece() ? piece.specialPiece().Type : SpecialPieceType::None;
    return PieceInfoModel{piece.pieceId().Value, cell, piece.piece().Color, type, piece.isSpecialGift()};
}

BoardStateModel GetVisualBoard(GameContext& context) {
    const GameDefinitionModel& definition = *context.game().GameDefinition;
    BoardStateModel board{.BoardWidth = definition.BoardWidth, .BoardHeight = definition.BoardHeight};
    auto& slots = board.Pieces.emplace();
    // Goes column by column and adds an empty slot for an empty cell, so positions stay fixed:
    // with a height of 8, cell (2, 3) is slot 2 * 8 + 3 = 19. `ComparePieces` finds slots through
    // `SlotOf`, so the order of these loops must agree with it.
    for (int x = 0; x < board.BoardWidth; ++x) {
        for (int y = 0; y < board.BoardHeight; ++y) slots.push_back(GetVisualPiece(context, {x, y}));
    }
    return board;
}

PlayerModel GetVisualPlayer(const GameEntity& player) {
    PlayerModel model;
    model.UserId = IdOf(player);
    model.Score = player.totalScore().Value;
    model.RemainingMove = player.remainingMoveCount().Value;
    model.SelectedTools.emplace();

    // The booster values appear in the logged snapshot, but `ComparePlayer` does not read them. A
    // player without a booster or bar keeps the model's defaults.
    PlayerBoosterModel& booster = model.SelectedBoosterModel.emplace();
    if (player.hasBooster()) {
        booster.BoosterType = player.booster().BoosterType;
        booster.ActivatingChargeAmount = player.booster().ActivatingChargeAmount;
    }
    if (player.hasBoosterBar()) booster.CurrentCharge = player.boosterBar().CurrentValue;
    return model;
}

void ComparePieces(const BoardStateModel& gameplay, const BoardStateModel& visual, Lines& lines) {
    // The rules' board leads: a cell that is empty there is passed over, and each piece is looked
    // up at the same cell of the display.
    for (const std::optional<PieceInfoModel>& piece : gameplay.Pieces.value()) {
        if (!piece) continue;

        // `at` throws if the slot lies beyond the visual board, as it could with boards of
        // different sizes.
        const std::optional<PieceInfoModel>& shown = visual.Pieces.value().at(visual.SlotOf(piece->PieceIndex));
        if (!shown) {
            // A missing piece and a differing one get separate messages. The second test compares
            // the whole model, so a different id counts even if the colour and type match.
            lines.push_back(fmt::format("Can't find piece on visual: {}", piece->PieceIndex));
        } else if (shown != piece) {
            lines.push_back(fmt::format("Mismatch between gameplay and visual pieces: {}", piece->PieceIndex));
        }
    }
}

// Players are matched by id, so the two lists may be in different orders. A missing player yields
// one line and ends the check; otherwise score and moves are tested separately and can yield two.
void ComparePlayer(const PlayerModel& player, const std::vector<PlayerModel>& visualPlayers, Lines& lines) {
    const auto shown = std::ranges::find(visualPlayers, player.UserId, &PlayerModel::UserId);
    if (shown == visualPlayers.end())
        return lines.push_back(fmt::format("Can't find visual player with id {}.", player.UserId));

    if (shown->Score != player.Score) {
        lines.push_back(fmt::format("Found score discrepancy for {}. Gameplay: {} -- Visual: {}.", player.UserId,
                                    player.Score, shown->Score));
    }
    if (shown->RemainingMove != player.RemainingMove) {
        lines.push_back(fmt::format("Found remaining move discrepancy for {}. Gameplay: {} -- Visual: {}.",
                                    player.UserId, player.RemainingMove, shown->RemainingMove));
    }
}

} // namespace

SnapshotModel GetGameplaySnapshot(ServerContext& context) {
    const ServerEntity round = context.roundEntity();
    return {
        .GameDefinitionModel = *context.game().GameDefinition,
        .Players = GetPlayerStates(context),
        .BoardState = GetBoardState(context),
        .CurrentPlayerId = IdOf(context.currentPlayerEntity()),
        .CurrentRound = round ? round.round().CurrentRound : 0,
        .Time = round.hasRemainingTime() ? round.remainingTime().Value : 0,
    };
}

// Leaves `Time` at its default, which does no harm to the comparison because `FindDifferences`
// does not look at it.
SnapshotModel GetVisualSnapshot(GameContext& context) {
    std::vector<PlayerModel> players;
    for (const GameEntity& player : context.GetEntities(GameMatcher::Player()))
        players.push_back(GetVisualPlayer(player));

    return {
        .GameDefinitionModel = *context.game().GameDefinition,
        .Players = std::move(players),
        .BoardState = GetVisualBoard(context),
        .CurrentPlayerId = IdOf(context.currentTurnEntity()),
        .CurrentRound = context.hasRound() ? context.round().CurrentRound : 0,
    };
}

// Both snapshots must have a board and players, since `value()` throws without them. The two
// builders above fill in both.
Lines FindDifferences(const SnapshotModel& gameplay, const SnapshotModel& visual) {
    Lines lines;
    ComparePieces(gameplay.BoardState.value(), visual.BoardState.value(), lines);
    if (gameplay.CurrentPlayerId != visual.CurrentPlayerId) {
        lines.push_back(fmt::format("Current player mismatch. Gameplay id: {} --- Visual id: {}",
                                    gameplay.CurrentPlayerId, visual.CurrentPlayerId));
    }
    if (gameplay.CurrentRound != visual.CurrentRound) {
        lines.push_back(fmt::format("Current round mismatch. Gameplay round: {} --- Visual round: {}",
                                    gameplay.CurrentRound, visual.CurrentRound));
    }
    for (const PlayerModel& player : gameplay.Players.value()) ComparePlayer(player, visual.Players.value(), lines);
    return lines;
}

void LogStateComparison(EngineLog& log) {
    // The cast gives null both for a missing context and for one of another type, so the single
    // check below covers the two cases. The shared pointers also keep the contexts alive until the
    // logging is done.
    const auto rules =
        std::dynamic_pointer_cast<ZQ::Tessaro::SharedSimulation::Contexts>(DebugContext::GameplayContexts());
    const auto board = std::dynamic_pointer_cast<Contexts>(DebugContext::VisualContexts());
    if (!rules || !board) return;

    constexpr std::string_view separator = "----------------------------------------------";
    const auto highlight = [&log](std::string_view line) { log.Info(fmt::format("<color=yellow>{}</color>", line)); };
    const SnapshotModel gameplay = GetGameplaySnapshot(rules->server);
    const SnapshotModel visual = GetVisualSnapshot(board->game);

    highlight("------->Comparing gameplay and visual states");
    // With no differences, the heading is followed directly by the separator.
    for (const std::string& line : FindDifferences(gameplay, visual)) highlight(line);
    highlight(separator);
    log.Info(gameplay.ToString());
    log.Info(visual.ToString());
    highlight(separator);
}

} // namespace Game::Gameplay
