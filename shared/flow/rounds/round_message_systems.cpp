/*
 * Turns changes in the round and player entities into messages for the host. Most systems here
 * react to an added component and filter out state that came from a snapshot, while the turn's end
 * is polled, because it has to wait for the board to come to rest. They only read the game state,
 * so their place in the tick decides what they report: they see what the systems before them have
 * left behind.
 */
#include "shared/flow/rounds/round_message_systems.h"

#include "shared/flow/game/game_constants.h"
#include "shared/flow/players/player_extensions.h"
#include "shared/flow/rounds/round_helpers.h"
#include "shared/flow/snapshots/snapshot_extensions.h"
#include "shared/state/turn/turn_change_model.h"
#include "shared/state/turn/turn_finished_model.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

class SendRoundChangeSystem final : public ReactiveRule {
public:
    explicit SendRoundChangeSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::Round())) {}

private:
    bool Filter(ServerEntity round) override {
        // A round past the last is not announced: with a RoundCount of 3, round 4 stays silent.
        // Unlike the refill of moves, this has no lower limit.
        return round.round().CurrentRound <= Services().GameDefinition.RoundCount && !round.isSyncedWithServer() &&
               !Context().hasGameFinish();
    }

    void Execute(Entities) override { Raise<GameplayMessageType::CurrentRoundChanged>(Context().round().CurrentRound); }
};

/// Runs before the counters have followed the change: it names the old round, and is silent after the last turn.
class SendTurnChangeSystem final : public ReactiveRule {
public:
    explicit SendTurnChangeSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::CurrentPlayer())) {}

private:
    bool Filter(ServerEntity player) override {
        // With 2 turns per round and 3 rounds, lastTurn is 6. The change after turn 5 still sees a
        // count of 5 and is announced; the one after turn 6 sees 6 and is not.
        const int lastTurn = GameConstants::TurnsPerRound * Services().GameDefinition.RoundCount;
        return player.isCurrentPlayer() && !player.isSyncedWithServer() && !Context().hasGameFinish() &&
               Context().turn().TurnCount < lastTurn;
    }

    void Execute(Entities) override {
        Raise<GameplayMessageType::CurrentPlayerChanged>(TurnChangeModel{
            .CurrentPlayerId = GetCurrentPlayerId(Context()),
            .CurrentRound = Context().round().CurrentRound,
        });
    }
};

class SendTurnStartedSystem final : public ReactiveRule {
public:
    explicit SendTurnStartedSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::TurnStarted())) {}

private:
    void Execute(Entities) override { Raise<GameplayMessageType::TurnStarted>(); }
};

/// Announces a turn's end once, when its last chain and shuffle are over: the followers compare with this snapshot.
class SendTurnFinishedSystem final : public ExecuteRule {
public:
    SendTurnFinishedSystem(const SimulationServices& services, const StillBoardWatch& board)
        : ExecuteRule(services), _board(board) {}

private:
    void Execute() override {
        if (!Context().hasTurnFinished()) {
            // StartTurn removes TurnFinished, and this arms the message again for the next turn's
            // end.
            _isSent = false;
        } else if (!_isSent && _board.IsStill()) {
            // Until the board is still, each tick tries again. Once set, the flag keeps later
            // ticks from sending the same end twice, as TurnFinished stays on the round until the
            // next start.
            _isSent = true;
            Raise<GameplayMessageType::TurnFinished>(TurnFinishedModel{
                .Snapshot = GetSnapshotModel(Context(), Random(), /*isManual=*/false, Log()),
                .FinishedTurn = Context().turn().TurnCount,
                .FinishType = Context().turnFinished().FinishType,
            });
        }
    }

    // Belongs to the caller and must outlive this system, which reads it again in later ticks.
    const StillBoardWatch& _board;
    bool _isSent = false;
};

class SendTurnTimerChangeSystem final : public ReactiveRule {
public:
    explicit SendTurnTimerChangeSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::AllOf(ServerMatcher::RemainingTime(), ServerMatcher::Round()))) {}

private:
    bool Filter(ServerEntity round) override {
        // The time may have been removed since it was collected, so it is checked before Execute
        // reads it. Nothing is sent while the turn is changing.
        return round.hasRemainingTime() && !round.isSyncedWithServer() && !Context().isTurnChanging();
    }

    void Execute(Entities rounds) override {
        Raise<GameplayMessageType::TurnTimerChanged>(rounds.front().remainingTime().Value);
    }
};

class SendTurnDelayToVisualSideSystem final : public ReactiveRule {
public:
    explicit SendTurnDelayToVisualSideSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::AllOf(ServerMatcher::Delay(), ServerMatcher::Round()))) {}

private:
    // A hold that has just run out is reported as 0.
    bool Filter(ServerEntity round) override { return round.hasRound(); }

    // Sends the total hold, not the latest addition: holds of 0.5 and 1 second added in one tick
    // are reported once, as 1.5.
    void Execute(Entities) override { Raise<GameplayMessageType::TurnDelayChanged>(GetRoundTimerDelay(Context())); }
};

} // namespace

RoundMessageSystems::RoundMessageSystems(const SimulationServices& services, const StillBoardWatch& board) {
    // When the turn passes on during play, the player message goes out first and the round message
    // a tick later, once the counter has moved.
    Add<SendRoundChangeSystem>(services);
    Add<SendTurnChangeSystem>(services);
    Add<SendTurnStartedSystem>(services);
    Add<SendTurnFinishedSystem>(services, board);
    Add<SendTurnTimerChangeSystem>(services);
    Add<SendTurnDelayToVisualSideSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
