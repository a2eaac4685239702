/*
 * Builds the whole round flow and keeps its two counters. Setup puts round 0 and turn 0 on one
 * entity and marks the starting player, who becomes current when the game starts. From then on the
 * CurrentPlayer flag drives everything: each local change raises the turn count, and a change back
 * to the starting player raises the round, which in turn refills the moves. The order of the
 * systems in RoundSystems decides which of these steps share a tick and which follow in the next.
 */
#include "shared/flow/rounds/round_systems.h"

#include "shared/flow/game/game_ending_systems.h"
#include "shared/flow/handshake/authority_handshake_systems.h"
#include "shared/flow/handshake/follower_handshake_systems.h"
#include "shared/flow/handshake/round_timeout_systems.h"
#include "shared/flow/handshake/turn_checkpoint_systems.h"
#include "shared/flow/players/player_extensions.h"
#include "shared/flow/rounds/move_count_systems.h"
#include "shared/flow/rounds/round_message_systems.h"
#include "shared/flow/rounds/timer_hold_systems.h"
#include "shared/flow/rounds/turn_end_systems.h"
#include "shared/flow/rounds/turn_timer_systems.h"
#include "shared/flow/snapshots/still_board_watch.h"
#include "shared/state/player/players_data.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

class InitializeRoundCountSystem final : public InitializeRule {
public:
    using InitializeRule::InitializeRule;

    void Initialize() override { Context().SetRound(0); }
};

class InitializeTurnCountSystem final : public InitializeRule {
public:
    using InitializeRule::InitializeRule;

    // Needs the round entity that InitializeRoundCountSystem creates, so it has to be added after
    // it.
    void Initialize() override { Context().roundEntity().AddTurn(0, ""); }
};

class SetStarterPlayerSystem final : public InitializeRule {
public:
    using InitializeRule::InitializeRule;

    void Initialize() override {
        // The player entities must exist before this runs; without them no starter is marked, and
        // the game start has nobody to make current.
        if (Context().GetGroup(ServerMatcher::Player()).IsEmpty())
            return Log().Error("Can't find players to select as starter");

        const std::string starterId = Services().Players.StarterPlayerId.ToString();
        // The mark stays after the first turn, since the round counter uses it to tell where a
        // round begins.
        Context().GetEntityWithPlayer(starterId).isStartingPlayer(true);
        Log().Info("Starter player is {}", starterId);
    }
};

class SetCurrentPlayerOnGameStartSystem final : public ReactiveRule {
public:
    explicit SetCurrentPlayerOnGameStartSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::GameStart())) {}

private:
    // A game that a snapshot started has its current player already.
    bool Filter(ServerEntity game) override { return game.isGameStart() && !Context().isCurrentPlayer(); }

    void Execute(Entities) override { Context().startingPlayerEntity().isCurrentPlayer(true); }
};

class IncrementTurnCountOnTurnChangeSystem final : public ReactiveRule {
public:
    explicit IncrementTurnCountOnTurnChangeSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::CurrentPlayer())) {}

private:
    // A player whom a snapshot made current does not count as a new turn.
    bool Filter(ServerEntity player) override { return player.isCurrentPlayer() && !player.isSyncedWithServer(); }

    void Execute(Entities) override {
        const int turnCount = Context().turn().TurnCount + 1;
        Context().ReplaceTurn(turnCount, GetCurrentPlayerId(Context()));
        Log().Info("Turn count changed to {}", turnCount);
    }
};

class IncrementRoundOnTurnChangeToStartingPlayerSystem final : public ReactiveRule {
public:
    explicit IncrementRoundOnTurnChangeToStartingPlayerSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::CurrentPlayer())) {}

private:
    bool Filter(ServerEntity player) override {
        return player.isCurrentPlayer() && player.isStartingPlayer() && !player.isSyncedWithServer() &&
               !Context().hasGameFinish();
    }

    void Execute(Entities) override {
        // With A starting against B, turn 1 (A) opens round 1, turn 2 (B) leaves it, and turn 3
        // (A) opens round 2. There is no upper limit: unless the game has finished, the count
        // passes RoundCount, and the systems that refill moves and announce rounds check for that
        // themselves.
        const int round = Context().round().CurrentRound + 1;
        Context().ReplaceRound(round);
        Log().Info("Round changed to {}", round);
    }
};

} // namespace

RoundSystems::RoundSystems(const SimulationServices& services) {
    Add<InitializeRoundCountSystem>(services);
    Add<InitializeTurnCountSystem>(services);
    Add<SetStarterPlayerSystem>(services);
    // Runs above the counters, so the first player's turn and round are counted in the same tick,
    // unlike later changes.
    Add<SetCurrentPlayerOnGameStartSystem>(services);

    // Ahead of the timer systems, so that a turn ended here also pauses its timer in the same
    // tick.
    Add<TurnEndSystems>(services);
    Add<TurnTimerSystems>(services);
    Add<IncrementTurnCountOnTurnChangeSystem>(services);
    Add<IncrementRoundOnTurnChangeToStartingPlayerSystem>(services);
    Add<MoveCountSystems>(services);
    Add<RoundTimeoutSystems>(services);
    Add<GameEndingSystems>(services);

    // The turn changes below the counters, which therefore follow it a tick later.
    const auto& board = Add<StillBoardWatch>(services.Context);
    // One side of the handshake is added, never both. Only a follower gets the checkpoints, which
    // share the board watch with the messages.
    if (services.IsServer) {
        Add<AuthorityHandshakeSystems>(services);
    } else {
        Add<TurnCheckpointSystems>(services, board);
        Add<FollowerHandshakeSystems>(services);
    }

    // Holds come after the turn change, to cover it in the same tick, and before the messages,
    // which then report the new total.
    Add<TimerHoldSystems>(services);
    Add<RoundMessageSystems>(services, board);
}

} // namespace ZQ::Tessaro::SharedSimulation
