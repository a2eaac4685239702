/*
 * Writes a snapshot that has passed validation over the local state. SyncAllGameState does the
 * whole of it: it clears leftovers, then sets round and turn, timer, players, random draws and
 * board. The Overwrite functions and SyncBoard also serve the trigger systems, which replace one
 * part at a time. The calls to value() count on AcceptSnapshot having found those parts present.
 */
#include "shared/flow/sync/sync_extensions.h"

#include <algorithm>

#include "shared/board/pieces/piece_creation_service.h"
#include "shared/flow/game/game_extensions.h"
#include "shared/flow/players/player_extensions.h"
#include "shared/flow/sync/board_comparison.h"
#include "shared/flow/sync/state_clearing.h"
#include "shared/state/random/random_service.h"

namespace ZQ::Tessaro::SharedSimulation {
inline namespace SyncExtensions {
namespace {

// A tool is good for one use, so the flag becomes a count: used gives 0, unused gives 1.
int RemainingUseOf(const PlayerToolModel& tool) {
    return tool.IsUsed ? 0 : 1;
}

void SyncRound(ServerContext& context, const SnapshotModel& snapshot, IServerLogger& logger) {
    logger.Info("Syncing round and current player.");
    const std::string playerId = snapshot.CurrentPlayerId.ToString();
    context.ReplaceTurn(snapshot.TurnCount, playerId);
    context.ReplaceRound(snapshot.CurrentRound);
    logger.Info("Synced current round to: {}", snapshot.CurrentRound);

    // Turn and round numbers are already replaced at this point; for an unknown player the turn
    // state, game start and finish below are skipped. An accepted snapshot names a known player.
    if (!OverwriteCurrentPlayer(context, playerId, logger)) return;
    logger.Info("Synced current player to {}", playerId);
    OverwriteTurnState(context, snapshot.IsTurnStarted, snapshot.IsTurnFinished, TurnFinishType::Time);

    // The snapshot may have pushed the game's start out of the queue.
    context.gameEntity().isGameStart(true);
    // The clearing step destroyed any earlier finish, so one exists after the sync only if the
    // snapshot says so.
    if (snapshot.IsGameFinished) {
        context.SetGameFinish(GameResultModel{.ResultType = GameResultType::Normal, .WinnerId = snapshot.WinnerId});
    }
}

void SyncTime(ServerContext& context, const SnapshotModel& snapshot, IServerLogger& logger) {
    logger.Info("Syncing time and delay");
    // The clearing step has already removed any delay, so on this path a zero and a negative delay
    // both end without a hold.
    OverwriteTimer(context, snapshot.Time, snapshot.TimeDelay);
    logger.Info("Synced remaining time to: {}", snapshot.Time);
    logger.Info("Synced timer delay to: {}", snapshot.TimeDelay);

    // The systems that wind the timer up at a turn's start leave a marked round alone.
    const ServerEntity round = context.roundEntity();
    // Duration is the full length of a turn, not what is left of it: with a RoundTime of 30 and a
    // snapshot Time of 12, duration is 30 and remaining time 12.
    round.ReplaceDuration(static_cast<float>(GetGameDefinition(context).RoundTime));
    // The timer runs only during a started turn of an unfinished game; in any other state the
    // round is paused.
    round.isPause(!snapshot.IsTurnStarted || snapshot.IsGameFinished);
}

// Logs the values of the model, not values read back from the entities, so it is called only after
// OverwritePlayer succeeded.
void LogSyncedPlayer(const PlayerModel& model, IServerLogger& logger) {
    const PlayerBoosterModel& booster = model.SelectedBoosterModel.value();
    logger.Info("Synced score to {}", model.Score);
    logger.Info("Synced remaining move to {}", model.RemainingMove);
    logger.Info("Synced booster to {} -- Activating charge: {}", booster.BoosterType, booster.ActivatingChargeAmount);
    logger.Info("Synced player booster bar to {}", booster.CurrentCharge);
    for (const PlayerToolModel& tool : model.SelectedTools.value()) {
        logger.Info("Synced tool {} to remaining use: {}", tool.ToolType, RemainingUseOf(tool));
    }
}

void SyncPlayers(ServerContext& context, const SnapshotModel& snapshot, IServerLogger& logger) {
    logger.Info("Syncing players.");
    for (const PlayerModel& model : snapshot.Players.value()) {
        logger.Info("Syncing player {}", model.UserId);
        if (OverwritePlayer(context, model, logger)) LogSyncedPlayer(model, logger);
    }
}

void SyncRandomService(const SnapshotModel& snapshot, IRandomService& randomService, IServerLogger& logger) {
    const int previous = randomService.GetRandomUseCount();
    // The service is given a number of draws, not a seed. The count it reports afterwards is
    // logged beside the snapshot's, so a difference between them shows in the log.
    randomService.SyncSeed(snapshot.RndNextCount);
    logger.Info("Synced random seed. Previous: {} - Current: {} - Snapshot: {}", previous,
                randomService.GetRandomUseCount(), snapshot.RndNextCount);
}

// Finds the player's tool of this type or creates one with its owner set, then overwrites type and
// uses in both cases. Tools that the snapshot does not list stay as they are.
void OverwriteTool(ServerContext& context, const std::string& playerId, const PlayerToolModel& model) {
    ServerEntity tool = GetTool(context, playerId, model.ToolType);
    if (!tool) {
        tool = context.CreateEntity();
        tool.AddPlayerOwned(playerId);
    }
    tool.ReplaceTool(model.ToolType, RemainingUseOf(model));
    tool.isSyncedWithServer(true);
}

} // namespace

bool IsBoardInSync(ServerContext& context, const SnapshotModel& snapshot, IServerLogger& logger) {
    // The comparison gives a text for a difference and nothing for equal boards.
    const auto difference = FindBoardDifference(context, snapshot.BoardState.value());
    if (difference) logger.Info("{} Board is not in sync.", *difference);
    return !difference;
}

void SyncAllGameState(const SimulationServices& services, const SnapshotModel& snapshot) {
    ServerContext& context = services.Context;
    IServerLogger& logger = services.Logger;

    // Clearing must come first. It removes game finish, delay, pause and pieces, all of which the
    // steps below may set anew; run later, it would wipe them out again.
    DestroyPreviousBoardEntities(context, logger);
    SyncRound(context, snapshot, logger);
    SyncTime(context, snapshot, logger);
    SyncPlayers(context, snapshot, logger);
    SyncRandomService(snapshot, services.Random, logger);
    SyncBoard(services, snapshot.BoardState.value());
}

void SyncBoard(const SimulationServices& services, const BoardStateModel& board) {
    services.Logger.Info("Syncing board.");
    // Ids in an accepted snapshot start at 1, so zero is below all of them. For ids 5, 70 and 12
    // the result is 70.
    int highestId = 0;
    for (const auto& slot : board.Pieces.value()) {
        const PieceInfoModel& model = slot.value();
        const ServerEntity piece = services.Context.CreateEntity();
        piece.AddPieceId(model.Id);
        piece.AddPiece(model.Color);
        piece.AddPieceIndex(model.PieceIndex);
        // An ordinary piece is marked by the absence of this component, so None is never stored.
        if (model.Type != SpecialPieceType::None) piece.AddSpecialPiece(model.Type);
        piece.isSpecialGift(model.IsSpecialGift);
        // A still board can hold a square that the checker overlooked. It must not be found now, on this side alone.
        piece.isSyncedWithServer(true);
        highestId = std::max(highestId, model.Id);
    }
    // Without this, new pieces could be given ids that the rebuilt ones already hold.
    services.PieceCreation.SetHighestId(highestId);
}

void OverwriteTimer(ServerContext& context, float remainingTime, float delay) {
    const ServerEntity round = context.roundEntity();
    round.ReplaceRemainingTime(remainingTime);
    // Three cases: 2.5 sets or replaces the hold, 0 removes one if there is one, and -1 matches
    // neither line.
    if (delay > 0) round.ReplaceDelay(delay);
    if (delay == 0 && round.hasDelay()) round.RemoveDelay();
    round.isSyncedWithServer(true);
}

void OverwriteTurnState(ServerContext& context, bool isStarted, bool isFinished, TurnFinishType finishType) {
    const ServerEntity round = context.roundEntity();
    round.isTurnStarted(isStarted);
    // A turn that has already ended here keeps its first finish type; the given one is used only
    // when the component is added. An unfinished turn loses the component.
    if (isFinished && !round.hasTurnFinished()) round.AddTurnFinished(finishType);
    if (!isFinished && round.hasTurnFinished()) round.RemoveTurnFinished();
    round.isSyncedWithServer(true);
}

bool OverwriteCurrentPlayer(ServerContext& context, const std::string& playerId, IServerLogger& logger) {
    // If the previous player is also the new one, the flag is taken off here and set again below.
    if (const ServerEntity previous = context.currentPlayerEntity()) {
        previous.isCurrentPlayer(false);
        previous.isSyncedWithServer(true);
    }

    const ServerEntity player = context.GetEntityWithPlayer(playerId);
    if (!player) {
        logger.Error("Can't find player {} to set as current player. Stopping sync.", playerId);
        return false;
    }
    player.isCurrentPlayer(true);
    player.isSyncedWithServer(true);
    // An extra move belongs to the turn that was just overwritten. A whole rebuild has cleared it
    // by now, so this matters when only the turn is synced.
    if (const ServerEntity earner = context.earnedExtraMoveEntity()) earner.RemoveEarnedExtraMove();
    return true;
}

bool OverwritePlayer(ServerContext& context, const PlayerModel& model, IServerLogger& logger) {
    const std::string playerId = model.UserId.ToString();
    const ServerEntity player = context.GetEntityWithPlayer(playerId);
    // Tested before the first write, so an unknown player leaves nothing half overwritten.
    if (!player) {
        logger.Error("Can't find player {} for sync!", playerId);
        return false;
    }

    const PlayerBoosterModel& booster = model.SelectedBoosterModel.value();
    player.ReplaceTotalScore(model.Score);
    player.ReplaceRemainingMove(model.RemainingMove);
    player.ReplaceBooster(booster.BoosterType, booster.ActivatingChargeAmount);
    player.ReplaceBoosterBar(booster.CurrentCharge);
    // Tools are entities of their own, so OverwriteTool marks each one; the mark on the player
    // below does not cover them.
    for (const PlayerToolModel& tool : model.SelectedTools.value()) OverwriteTool(context, playerId, tool);
    player.isSyncedWithServer(true);
    return true;
}

} // namespace SyncExtensions
} // namespace ZQ::Tessaro::SharedSimulation
