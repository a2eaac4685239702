/*
 * Moves a simulation on by whole steps: the end of a turn, the start of the next, a move or a
 * snapshot. Most of them settle the game, so that the next step finds no work left over from the
 * last.
 */
#include "tests/support/simulation/turn_steps.h"

#include "shared/flow/move_finder/move_finder_service.h"
#include "shared/flow/players/player_extensions.h"
#include "shared/state/snapshot/snapshot_response_model.h"
#include "shared/state/switch/switch_attempt_model.h"

namespace Testing {

void RunOutOfTime(TestSimulation& game) {
    const ServerEntity round = game.Context().roundEntity();
    if (round.hasDelay()) round.RemoveDelay();
    // Half a step remains, so one full step brings the time below 0.
    round.remainingTime().Value = TestSimulation::Step / 2;
    game.Tick();
}

void StartNextTurn(TestSimulation& game) {
    constexpr int MaxTickCount = 10;

    RunOutOfTime(game);
    game.Settle();
    game.Send<GameplayMessageType::SetPlayersReadyForTurnStartOnSinglePlayer>();
    // Ends after 10 ticks even if no turn has started, and does not throw.
    for (int tick = 0; tick < MaxTickCount && !game.Context().isTurnStarted(); ++tick) game.Tick();
}

void PassTurn(TestSimulation& game) {
    StartNextTurn(game);
    game.Settle();
}

void PlayMove(TestSimulation& game, TestSimulation* follower) {
    const PotentialMoveModel move = MoveFinderService().GetPotentialMove(game.Context()).value();
    if (follower) {
        // Sent before the game makes its own swap, while its current player is still the one who
        // moves.
        follower->Send<GameplayMessageType::SwitchAttemptReceivedFromServer>(
            SwitchAttemptModel{GetCurrentPlayerId(game.Context()), move.SourceIndex, move.DestinationIndex});
        follower->Settle();
    }
    game.Swap(move.SourceIndex, move.DestinationIndex);
    game.Settle();
}

SnapshotModel RequestSnapshot(TestSimulation& game) {
    const std::size_t answered = game.Sent<GameplayMessageType::SendSnapshot>().size();
    game.Send<GameplayMessageType::SnapshotRequest>();
    game.Settle();
    // Earlier answers stay in the list: after two of them, the new one is at index 2. Without an
    // answer this throws.
    return game.Sent<GameplayMessageType::SendSnapshot>().at(answered)->SnapshotModel;
}

} // namespace Testing
