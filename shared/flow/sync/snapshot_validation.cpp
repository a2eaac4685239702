/*
 * Decides whether a received snapshot may be applied to this game and logs the reason when it may
 * not. The Find functions run one after another, and the first that finds something wrong ends the
 * search with a short text; Accept turns that text into a log line and a false. Order matters,
 * because later tests rely on earlier ones: sizes are compared before cells are read, and the
 * round is bounded before it is multiplied. Nothing here writes to the context, so a refused
 * snapshot leaves the game as it was.
 */
#include "shared/flow/sync/snapshot_validation.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "shared/flow/game/game_constants.h"
#include "shared/flow/game/game_extensions.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

/// Why a snapshot cannot be used, or none when it can.
using Fault = std::optional<std::string_view>;

/// Far above any game's draws, piece ids or points. It keeps counters from overflowing, and the replay of draws short.
constexpr int MaxCount = 10'000'000;

// Both ends belong to the range. A NaN fails both comparisons and gives false, and so does any
// value when lowest is above highest.
template <class T>
bool IsWithin(T value, T lowest, T highest) {
    return lowest <= value && value <= highest;
}

// Players are looked up by the text form of their id, hence the conversion.
bool IsPlayer(ServerContext& context, Platform::Guid id) {
    return static_cast<bool>(context.GetEntityWithPlayer(id.ToString()));
}

Fault FindDefinitionFault(const GameDefinitionModel& game, const std::optional<GameDefinitionModel>& received) {
    // The tuple holds references into the model, so the lambda must take its parameter by
    // reference; a copy would be gone before the comparison.
    const auto terms = [](const GameDefinitionModel& model) {
        return std::tie(model.RandomSeed, model.RoundCount, model.MoveCount, model.RoundTime, model.GameMode);
    };
    // A snapshot without a definition passes here. Board size is not among the compared terms;
    // FindBoardFault tests it against the board itself.
    if (received && terms(*received) != terms(game)) return "it belongs to another game";
    return std::nullopt;
}

Fault FindTimeFault(const GameDefinitionModel& game, float time, float delay) {
    const float longestTurn = static_cast<float>(game.RoundTime) + GameConstants::ServerSideExtraTurnTimer;
    // The range test already refuses a NaN time. The delay only has to be finite, since a negative
    // one has a meaning of its own in OverwriteTimer.
    if (!IsWithin(time, 0.0f, longestTurn) || !std::isfinite(delay)) return "its time is out of range";
    return std::nullopt;
}

Fault FindTurnFault(ServerContext& context, const GameDefinitionModel& game, const SnapshotModel& snapshot) {
    // A finished game may stand one round past its last. With a RoundCount of 5, rounds 1 to 5
    // pass while it runs, and 6 passes only once it is finished.
    const int lastRound = game.RoundCount + (snapshot.IsGameFinished ? 1 : 0);
    if (!IsWithin(snapshot.CurrentRound, 1, lastRound)) return "its round is out of range";
    // The round was bounded above, which keeps this product small. Only the last two turn numbers
    // of the round pass: if TurnsPerRound is 2, round 3 accepts turns 5 and 6.
    const int lastTurn = snapshot.CurrentRound * GameConstants::TurnsPerRound;
    if (!IsWithin(snapshot.TurnCount, lastTurn - 1, lastTurn)) return "its turn is not of its round";
    // Neither flag set is fine: the turn has then not started yet.
    if (snapshot.IsTurnStarted && snapshot.IsTurnFinished) return "its turn is both running and finished";
    if (!IsPlayer(context, snapshot.CurrentPlayerId)) return "its current player is unknown";
    // A missing winner passes, in a finished game too.
    if (snapshot.WinnerId && !IsPlayer(context, *snapshot.WinnerId)) return "its winner is unknown";
    return std::nullopt;
}

Fault FindPlayerStateFault(const GameDefinitionModel& game, const PlayerModel& player) {
    if (!IsWithin(player.Score, 0, MaxCount)) return "a score is out of range";
    if (!IsWithin(player.RemainingMove, 0, game.MoveCount)) return "a move count is out of range";

    const auto& booster = player.SelectedBoosterModel;
    if (!booster || !Platform::IsDefined(booster->BoosterType)) return "a booster is missing or unknown";
    // With an activating amount of 10, charges 0 to 10 pass. A negative amount makes the range
    // empty, so every charge is refused.
    if (!IsWithin(booster->CurrentCharge, 0, std::min(booster->ActivatingChargeAmount, MaxCount))) {
        return "a booster's charge is out of range";
    }

    const auto isKnown = [](const PlayerToolModel& tool) { return Platform::IsDefined(tool.ToolType); };
    // An empty list of tools passes, as all_of is true for it.
    if (!player.SelectedTools || !std::ranges::all_of(*player.SelectedTools, isKnown)) {
        return "tools are missing or unknown";
    }
    return std::nullopt;
}

Fault FindPlayersFault(ServerContext& context, const GameDefinitionModel& game, const SnapshotModel& snapshot) {
    if (!snapshot.Players || snapshot.Players->size() != context.GetGroup(ServerMatcher::Player()).Count()) {
        return "it does not list both players";
    }
    std::set<Platform::Guid> ids;
    for (const PlayerModel& player : *snapshot.Players) {
        // The count equals the number of local players, so when every id is known and none
        // repeats, no local player can be left out.
        if (!IsPlayer(context, player.UserId) || !ids.insert(player.UserId).second) {
            return "a player is unknown or listed twice";
        }
        if (const Fault fault = FindPlayerStateFault(game, player)) return fault;
    }
    return std::nullopt;
}

Fault FindPieceFault(const std::optional<PieceInfoModel>& piece, PieceIndex cell) {
    if (!piece) return "a cell is empty";
    // SyncBoard places a piece by its own index and not by its slot, so the two have to agree.
    if (piece->PieceIndex != cell) return "a piece is listed under another cell";
    if (!IsWithin(piece->Id, 1, MaxCount)) return "a piece id is out of range";
    if (!Platform::IsDefined(piece->Color) || !Platform::IsDefined(piece->Type))
        return "a piece has an unknown color or type";
    if (piece->IsSpecialGift && piece->Type == SpecialPieceType::None) return "a gift is no special piece";
    return std::nullopt;
}

Fault FindBoardFault(const GameDefinitionModel& game, const std::optional<BoardStateModel>& board) {
    if (!board || !board->Pieces) return "it has no board";
    // This comes before the loop so that each cell has a slot: an 8 by 8 board needs exactly 64.
    if (board->BoardWidth != game.BoardWidth || board->BoardHeight != game.BoardHeight ||
        std::ssize(*board->Pieces) != game.BoardWidth * game.BoardHeight) {
        return "its board has another size";
    }

    std::set<int> ids;
    for (int x = 0; x < game.BoardWidth; ++x) {
        for (int y = 0; y < game.BoardHeight; ++y) {
            const auto& piece = board->Pieces->at(board->SlotOf({x, y}));
            if (const Fault fault = FindPieceFault(piece, {x, y})) return fault;
            // Ids are unique over the whole board, not just within a column.
            if (!ids.insert(piece->Id).second) return "two pieces share an id";
        }
    }
    return std::nullopt;
}

Fault FindFault(ServerContext& context, const SnapshotModel& snapshot) {
    const GameDefinitionModel& game = GetGameDefinition(context);
    if (const Fault fault = FindDefinitionFault(game, snapshot.GameDefinitionModel)) return fault;
    if (const Fault fault = FindTurnFault(context, game, snapshot)) return fault;
    if (const Fault fault = FindTimeFault(game, snapshot.Time, snapshot.TimeDelay)) return fault;
    if (const Fault fault = FindPlayersFault(context, game, snapshot)) return fault;
    // SyncRandomService hands this count to the random service, so it is bounded before it gets
    // there.
    if (!IsWithin(snapshot.RndNextCount, 0, MaxCount)) return "its count of draws is out of range";
    return FindBoardFault(game, snapshot.BoardState);
}

bool Accept(Fault fault, IServerLogger& logger) {
    if (fault) logger.Error("Ignoring snapshot: {}.", *fault);
    return !fault;
}

} // namespace

bool AcceptSnapshot(ServerContext& context, const SnapshotModel& snapshot, IServerLogger& logger) {
    return Accept(FindFault(context, snapshot), logger);
}

// Dereferencing selects the overload above, so this does not call itself.
bool AcceptSnapshot(ServerContext& context, const std::optional<SnapshotModel>& snapshot, IServerLogger& logger) {
    return snapshot ? AcceptSnapshot(context, *snapshot, logger) : Accept("it is missing", logger);
}

bool AcceptTimeSnapshot(ServerContext& context, const TimeSnapshotModel& snapshot, IServerLogger& logger) {
    const GameDefinitionModel& game = GetGameDefinition(context);
    return Accept(FindTimeFault(game, snapshot.RemainingTime, snapshot.RemainingDelay), logger);
}

} // namespace ZQ::Tessaro::SharedSimulation
