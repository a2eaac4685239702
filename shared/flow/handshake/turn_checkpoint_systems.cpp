/*
 * Decides when a follower may accept the end of a turn that the server has reported. The message
 * becomes a checkpoint with a countdown, which is tested when it appears, as its remaining time
 * changes, and after it has run out. The first two tests wait for this side to finish the turn
 * itself; the last one finishes it by force. All three go through CanDecide and Approve, and
 * Approve sets the flag that sets off the follower's round timeout and ready message.
 */
#include "shared/flow/handshake/turn_checkpoint_systems.h"

#include "shared/board/time/countdown_rule.h"
#include "shared/flow/rounds/round_extensions.h"
#include "shared/flow/sync/snapshot_validation.h"
#include "shared/flow/sync/sync_extensions.h"
#include "shared/state/turn/turn_finished_model.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

/// A system that can decide the checkpoint.
template <class TRule>
class CheckpointRule : public TRule {
public:
    CheckpointRule(const SimulationServices& services, const StillBoardWatch& board, const auto&... trigger)
        : TRule(services, trigger...), _board(board) {}

protected:
    using TRule::Context;
    using TRule::Log;

    // A checkpoint must exist and be unused, no approval may be pending, and the board must be
    // still. Several deciding rules can run in one tick; the dispose mark keeps a second one from
    // approving the same checkpoint again, even after the ready message has cleared the approval
    // flag.
    bool CanDecide() const {
        const ServerEntity checkpoint = Context().turnFinishCheckpointEntity();
        return checkpoint && !checkpoint.isMarkedForDispose() && !Context().isTurnFinishApproved() && _board.IsStill();
    }

    const TurnFinishedModel& ServerTurn() const { return *Context().turnFinishCheckpoint().TurnFinishedModel; }

    /// Whether this side has reached the end of the server's turn. If not, it says so at the given level.
    bool HasCaughtUp(LogLevel level) const {
        const int turn = Context().turn().TurnCount;
        const int serverTurn = ServerTurn().FinishedTurn;
        // When the server has finished turn 5, this side has caught up on turn 6, or on turn 5
        // once that is finished. On turn 4, or on turn 5 still running, it waits.
        if (turn > serverTurn || (turn == serverTurn && Context().hasTurnFinished())) return true;

        // The level is tested first so that no text is built for a message that would be dropped.
        if (Log().IsEnabled(level)) Log().Log(level, DescribeWait(turn, serverTurn));
        return false;
    }

    void Approve() const {
        const ServerEntity checkpoint = Context().turnFinishCheckpointEntity();
        if (NeedsRebuild()) {
            Log().Info("Client board state is not in sync with server on turn finish message. Triggering sync.");
            const SnapshotModel& snapshot = ServerTurn().Snapshot.value();
            SyncAllGameState(this->Services(), snapshot);
            this->template Raise<GameplayMessageType::ManualSynced>(snapshot);
            // Tells the rest of this tick that the other marks are new.
            checkpoint.isSyncedWithServer(true);
        }
        Context().isTurnFinishApproved(true);
        checkpoint.isMarkedForDispose(true);
    }

private:
    /// Never after the finish, which a rebuild would undo.
    bool NeedsRebuild() const {
        const auto& snapshot = ServerTurn().Snapshot;
        // The order matters: value() is reached only when AcceptSnapshot has agreed, and Approve
        // relies on that too when it reads the snapshot.
        return !Context().hasGameFinish() && AcceptSnapshot(Context(), snapshot, Log()) &&
               !IsBoardInSync(Context(), snapshot.value(), Log());
    }

    static std::string DescribeWait(int turn, int serverTurn) {
        const std::string state =
            turn < serverTurn
                ? fmt::format("Client current turn is: {} -- server turn is: {} on turn finish.", turn, serverTurn)
                : fmt::format("Client current turn is: {} and same with server but isn't finished yet.", turn);
        return state + " Turn finish not approved. Waiting for client to catch up.";
    }

    // Held by reference, so the watch must outlive the rules.
    const StillBoardWatch& _board;
};

class CreateTurnFinishCheckpointOnIncomingFinishTurnMessageSystem final
    : public MessageRule<GameplayMessageType::TurnFinishedReceivedFromServer> {
public:
    using Rule::Rule;

private:
    static constexpr float TurnFinishCheckpointDuration = 2.0f;

    void ProcessIncomingMessage(const Payload& serverTurn) override {
        // A newer message replaces the checkpoint, so the two seconds start afresh and the older
        // turn end is no longer waited for.
        if (Context().hasTurnFinishCheckpoint()) {
            Context().RemoveTurnFinishCheckpoint();
            Log().Info("Destroyed previous turn finish checkpoint.");
        }
        Context().SetTurnFinishCheckpoint(serverTurn).AddDuration(TurnFinishCheckpointDuration);
        Log().Info("Created new turn finish checkpoint.");
    }
};

class CheckGameStateOnTurnFinishCheckpointCreationSystem final : public CheckpointRule<ReactiveRule> {
public:
    CheckGameStateOnTurnFinishCheckpointCreationSystem(const SimulationServices& services, const StillBoardWatch& board)
        : CheckpointRule(services, board, Added(ServerMatcher::TurnFinishCheckpoint())) {}

private:
    void Execute(Entities) override {
        if (!CanDecide() || !HasCaughtUp(LogLevel::Info)) return;

        Approve();
        Log().Info("Turn finish approved.");
    }
};

class CheckGameStateOnTurnFinishCheckpointRemainingTimeChangeSystem final : public CheckpointRule<ReactiveRule> {
public:
    CheckGameStateOnTurnFinishCheckpointRemainingTimeChangeSystem(const SimulationServices& services,
                                                                  const StillBoardWatch& board)
        : CheckpointRule(
              services, board,
              Added(ServerMatcher::AllOf(ServerMatcher::RemainingTime(), ServerMatcher::TurnFinishCheckpoint()))) {}

private:
    bool Filter(ServerEntity checkpoint) override {
        // At zero the rule for the expired checkpoint takes over, which does not wait for this
        // side to catch up.
        return checkpoint.hasRemainingTime() && checkpoint.remainingTime().Value > 0;
    }

    void Execute(Entities) override {
        // Logged at Trace, since the same wait can be reported many times while the countdown
        // runs.
        if (!CanDecide() || !HasCaughtUp(LogLevel::Trace)) return;

        Approve();
        Log().Info("Turn finish approved after client caught up.");
    }
};

/// Ends the turn on the server's terms. It looks in every tick, since the board may still move when the time is up.
class SyncGameStateOnTurnFinishCheckpointDurationExpireSystem final : public CheckpointRule<ExecuteRule> {
public:
    using CheckpointRule::CheckpointRule;

private:
    void Execute() override {
        if (!HasRunOut(Context().turnFinishCheckpointEntity()) || !CanDecide()) return;

        // HasCaughtUp is left out on purpose of the time limit: FinishTurn is called with the
        // server's finish type whichever turn this side is on, and Approve then rebuilds the board
        // if it differs from an accepted snapshot.
        FinishTurn(Context(), ServerTurn().FinishType, Log());
        Approve();
        Log().Error("Turn finish approved on checkpoint duration expire.");
    }
};

} // namespace

TurnCheckpointSystems::TurnCheckpointSystems(const SimulationServices& services, const StillBoardWatch& board) {
    Add<CreateTurnFinishCheckpointOnIncomingFinishTurnMessageSystem>(services);
    Add<CheckGameStateOnTurnFinishCheckpointCreationSystem>(services, board);
    Add<CheckGameStateOnTurnFinishCheckpointRemainingTimeChangeSystem>(services, board);
    Add<SyncGameStateOnTurnFinishCheckpointDurationExpireSystem>(services, board);
}

} // namespace ZQ::Tessaro::SharedSimulation
