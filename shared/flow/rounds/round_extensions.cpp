/*
 * Moves a game from one turn to the next by setting flags on the round and player entities; the
 * reactive systems do the rest. A turn goes through StartTurn and FinishTurn, which keep
 * TurnStarted and TurnFinished from being set together, while ChangeTurn hands over the current
 * player without starting the new turn.
 */
#include "shared/flow/rounds/round_extensions.h"

#include <algorithm>

#include "shared/flow/players/player_extensions.h"

namespace ZQ::Tessaro::SharedSimulation {
inline namespace RoundExtensions {

void FinishTurn(ServerContext& context, TurnFinishType finishType, IServerLogger& logger) {
    const ServerEntity round = context.roundEntity();
    // The first reason stands: if time and moves run out together, the second call changes and
    // logs nothing. StartTurn removes the mark, so the next turn can finish.
    if (round.hasTurnFinished()) return;

    round.isTurnStarted(false);
    round.AddTurnFinished(finishType);
    logger.Info("Turn finished - reason: {}", finishType);
}

void StartTurn(ServerContext& context) {
    const ServerEntity round = context.roundEntity();
    if (round.hasTurnFinished()) round.RemoveTurnFinished();
    round.isTurnStarted(true);
}

void ChangeTurn(ServerContext& context, IServerLogger& logger) {
    ResetPlayerReadyForTurnFlags(context);

    const ServerEntity current = context.currentPlayerEntity();
    if (!current) return logger.Error("Can't find current player to change turn!");
    const ServerEntity other = GetOtherPlayer(context, current.player().PlayerId);
    if (!other) return logger.Error("Can't find other player to change turn!");

    // Both players are known by now, so a failed lookup leaves the current player in place.
    // Clearing the old flag first means that two players are never current at once.
    current.isCurrentPlayer(false);
    other.isCurrentPlayer(true);
    logger.Info("Current player changed to {}", other.player().PlayerId);
}

void ResetPlayerReadyForTurnFlags(ServerContext& context) {
    for (const ServerEntity& player : context.GetEntities(ServerMatcher::Player())) player.isReadyForNewTurn(false);
}

bool AreAllPlayersReadyForTurn(ServerContext& context, bool includeBots) {
    return std::ranges::all_of(context.GetEntities(ServerMatcher::Player()), [&](const ServerEntity& player) {
        // Without includeBots, a bot counts as ready: a ready human and an unready bot give true,
        // but false with it. No players at all also give true.
        return player.isReadyForNewTurn() || (player.isBot() && !includeBots);
    });
}

void CreateDelayedTurnStartEntity(ServerContext& context, float delay, IServerLogger& logger) {
    // The delay sits on an entity of its own, so it does not lengthen the round's timer hold.
    const ServerEntity marker = context.CreateEntity();
    marker.isDelayedTurnStart(true);
    marker.AddDelay(delay);
    logger.Info("Turn will start with delay {}.", delay);
}

} // namespace RoundExtensions
} // namespace ZQ::Tessaro::SharedSimulation
