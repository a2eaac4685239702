/*
 * Compares received snapshots with the local match and raises a trigger for each area that has
 * drifted: players, turn, time or board. A full snapshot is dropped if it isn't accepted;
 * otherwise it waits until no match chain runs, gets its ready flag, passes the four checks and is
 * marked for disposal. A time snapshot is tested on arrival and compared without waiting for a
 * chain. The triggers carry received values and are marked for disposal as they are made, so they
 * must be applied before that happens. Separately, the need for a new snapshot goes out as a
 * message.
 */
#include "shared/flow/sync/snapshot_check_systems.h"

#include <cmath>

#include "platform/core/truth_text.h"
#include "shared/board/simulation/mark_for_dispose_system.h"
#include "shared/flow/players/player_extensions.h"
#include "shared/flow/rounds/round_helpers.h"
#include "shared/flow/sync/board_comparison.h"
#include "shared/flow/sync/player_comparison.h"
#include "shared/flow/sync/snapshot_validation.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

constexpr float AllowedTimeDifferenceForSync = 0.5f;

// The limit itself is still in sync: 10.0 against 10.5 passes, 10.0 against 10.75 doesn't.
bool IsTimeInSync(float currentTime, float receivedTime) {
    return std::abs(currentTime - receivedTime) <= AllowedTimeDifferenceForSync;
}

// Must be asked before TriggerTimeSyncIfOff, which reads the timer without a check.
bool HasTimerToCheck(ServerContext& context, IServerLogger& logger) {
    const bool hasTimer = context.roundEntity().hasRemainingTime();
    if (!hasTimer) logger.Error("Can't find remaining time to check snapshot.");
    return hasTimer;
}

/// Raises the trigger when the timer or its hold is too far off, and tells whether it did.
bool TriggerTimeSyncIfOff(ServerContext& context, float serverTime, float serverDelay, std::string_view source,
                          IServerLogger& logger) {
    const float time = context.roundEntity().remainingTime().Value;
    const float delay = GetRoundTimerDelay(context);
    // Either value being off is enough, and then both are handed on together.
    if (IsTimeInSync(time, serverTime) && IsTimeInSync(delay, serverDelay)) return false;

    logger.Info("Found time discrepancy on {}. Triggering sync.", source);
    logger.Info("Current time: {} -- Server time: {}", time, serverTime);
    logger.Info("Current delay: {} -- Server delay: {}", delay, serverDelay);
    // Replaces rather than sets, since a full and a time snapshot can both find a discrepancy in
    // one tick. The values of the later check then stand.
    context.ReplaceTriggerTimeSync(serverTime, serverDelay);
    context.triggerTimeSyncEntity().isMarkedForDispose(true);
    return true;
}

// Serves two ends: reaching this state starts the checks, and the last system in the list uses it
// to clear the snapshot away.
constexpr auto ReadySnapshot = ServerMatcher::AllOf(ServerMatcher::ReceivedSnapshot(), ServerMatcher::Ready());

/// One comparison with a received automatic snapshot, made once no chain runs.
class SnapshotCheckRule : public ReactiveRule {
public:
    explicit SnapshotCheckRule(const SimulationServices& services) : ReactiveRule(services, Added(ReadySnapshot)) {}

private:
    virtual void Check(const SnapshotModel& snapshot) = 0;

    void Execute(Entities entities) final {
        const SnapshotModel& snapshot = *entities.front().receivedSnapshot().Value;
        // A manual snapshot isn't compared, yet it gets its ready flag and is cleared away like an
        // automatic one.
        if (!snapshot.IsManualSnapshot) Check(snapshot);
    }
};

class CreateReceivedTimeSnapshotEntityOnSnapshotSocketMessageSystem final
    : public MessageRule<GameplayMessageType::TimeSnapshotReceived> {
public:
    using Rule::Rule;

private:
    void ProcessIncomingMessage(const Payload& snapshot) override {
        // A newer time snapshot takes the place of the one still stored, so the check reads the
        // latest.
        if (AcceptTimeSnapshot(Context(), *snapshot, Log())) Context().ReplaceReceivedTimeSnapshot(snapshot);
    }
};

class DropImpossibleReceivedSnapshotSystem final : public ReactiveRule {
public:
    explicit DropImpossibleReceivedSnapshotSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::ReceivedSnapshot())) {}

private:
    void Execute(Entities) override {
        // Must run before the ready flag is given, so that a refused snapshot isn't compared.
        if (!AcceptSnapshot(Context(), *Context().receivedSnapshot().Value, Log())) Context().RemoveReceivedSnapshot();
    }
};

class AddReadyFlagToSnapshotOnMatchChainEndSystem final : public ReactiveRule {
public:
    explicit AddReadyFlagToSnapshotOnMatchChainEndSystem(const SimulationServices& services)
        : ReactiveRule(services, Removed(ServerMatcher::MatchChain())) {}

private:
    void Execute(Entities) override {
        // Chains also end while no snapshot is waiting, hence the test.
        if (const ServerEntity snapshot = Context().receivedSnapshotEntity()) snapshot.isReady(true);
    }
};

class AddReadyFlagToSnapshotIfThereIsNoMatchChainSystem final : public ReactiveRule {
public:
    explicit AddReadyFlagToSnapshotIfThereIsNoMatchChainSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::ReceivedSnapshot())) {}

private:
    void Execute(Entities snapshots) override {
        // The counterpart of the system above: a snapshot that arrives while no chain runs has no
        // chain end to wait for, so it is flagged at once.
        if (!Context().hasMatchChain()) snapshots.front().isReady(true);
    }
};

class CheckSnapshotForPlayerSyncSystem final : public SnapshotCheckRule {
public:
    using SnapshotCheckRule::SnapshotCheckRule;

private:
    void Check(const SnapshotModel& snapshot) override {
        const std::vector<PlayerModel>& players = snapshot.Players.value();
        // Hands on the full list, not just the players that differ.
        if (!ArePlayersInSync(Context(), players, Log()))
            Context().SetTriggerPlayerSync(players).isMarkedForDispose(true);
    }
};

class CheckSnapshotForTurnSyncSystem final : public SnapshotCheckRule {
public:
    using SnapshotCheckRule::SnapshotCheckRule;

private:
    void Check(const SnapshotModel& snapshot) override {
        const std::string playerId = snapshot.CurrentPlayerId.ToString();
        const std::vector<std::string> differences = FindDifferences(snapshot, playerId);
        if (differences.empty()) return;

        for (const std::string& difference : differences) Log().Info("{}. Triggering sync.", difference);
        Context()
            .SetTriggerTurnSync(snapshot.CurrentRound, playerId, snapshot.IsTurnStarted, snapshot.IsTurnFinished)
            .isMarkedForDispose(true);
    }

    // Gathers all differences instead of stopping at the first, so that the log tells everything
    // that was off. The trigger is the same for one difference or four.
    std::vector<std::string> FindDifferences(const SnapshotModel& snapshot, const std::string& playerId) const {
        std::vector<std::string> differences;
        if (Context().round().CurrentRound != snapshot.CurrentRound) {
            differences.push_back(fmt::format("Current round isn't {}", snapshot.CurrentRound));
        }
        if (Context().isTurnStarted() != snapshot.IsTurnStarted) {
            differences.push_back(
                fmt::format("Turn start state should be {}", Platform::TruthText(snapshot.IsTurnStarted)));
        }
        if (Context().hasTurnFinished() != snapshot.IsTurnFinished) {
            differences.push_back(
                fmt::format("Turn finish state should be {}", Platform::TruthText(snapshot.IsTurnFinished)));
        }
        if (!IsCurrentPlayer(Context(), playerId)) {
            // The ending tells a missing current player from a different one.
            differences.push_back("Current player isn't " + playerId +
                                  (Context().isCurrentPlayer() ? "" : " and null"));
        }
        return differences;
    }
};

class CheckSnapshotForTimeSyncSystem final : public SnapshotCheckRule {
public:
    using SnapshotCheckRule::SnapshotCheckRule;

private:
    void Check(const SnapshotModel& snapshot) override {
        // Without a timer there is nothing to compare. Only this check is skipped; the others go
        // on.
        if (!HasTimerToCheck(Context(), Log())) return;
        if (!TriggerTimeSyncIfOff(Context(), snapshot.Time, snapshot.TimeDelay, "snapshot", Log())) {
            Log().Info("Time and delay are in sync with snapshot.");
        }
    }
};

class CheckSnapshotForBoardSyncSystem final : public SnapshotCheckRule {
public:
    using SnapshotCheckRule::SnapshotCheckRule;

private:
    void Check(const SnapshotModel& snapshot) override {
        Log().Info("--->Checking server snapshot against gameplay board.");
        const BoardStateModel& board = snapshot.BoardState.value();
        if (const auto difference = FindBoardDifference(Context(), board)) {
            Log().Info("{} Triggering sync.", *difference);
            // Takes the whole received board, since FindBoardDifference names only the first
            // difference.
            Context().SetTriggerBoardSync(board).isMarkedForDispose(true);
        } else {
            Log().Info("---> Server snapshot is same as gameplay board.");
        }
    }
};

class CheckTimeSnapshotForTimeSyncSystem final : public ReactiveRule {
public:
    explicit CheckTimeSnapshotForTimeSyncSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::ReceivedTimeSnapshot())) {}

private:
    void Execute(Entities) override {
        const TimeSnapshotModel& snapshot = *Context().receivedTimeSnapshot().TimeSnapshot;
        // The time belongs to one player's turn. Compared across a turn change, say 2 left in the
        // old turn against 30 in the new, it would trigger a sync to the wrong turn's timer.
        if (!snapshot.CurrentPlayerId || !IsCurrentPlayer(Context(), *snapshot.CurrentPlayerId)) {
            Log().Error("Current player not found or isn't same with time snapshot. Time snapshot sync canceled.");
        } else if (HasTimerToCheck(Context(), Log())) {
            TriggerTimeSyncIfOff(Context(), snapshot.RemainingTime, snapshot.RemainingDelay, "time snapshot", Log());
        }
    }
};

class SendSnapshotRequiredMessageSystem final : public ReactiveRule {
public:
    explicit SendSnapshotRequiredMessageSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::SnapshotRequired())) {}

private:
    void Execute(Entities) override {
        Log().Info("Requesting snapshot on discrepancy found.");
        Raise<GameplayMessageType::SnapshotRequired>();
        // Lowered after the message, so that a later need can raise it again.
        Context().isSnapshotRequired(false);
    }
};

} // namespace

SnapshotCheckSystems::SnapshotCheckSystems(const SimulationServices& services) {
    Add<CreateReceivedTimeSnapshotEntityOnSnapshotSocketMessageSystem>(services);

    // The order matters from here on: refuse first, then give the ready flag in one of two ways,
    // then compare, so that a snapshot arriving between chains can be checked in the same pass.
    Add<DropImpossibleReceivedSnapshotSystem>(services);
    Add<AddReadyFlagToSnapshotOnMatchChainEndSystem>(services);
    Add<AddReadyFlagToSnapshotIfThereIsNoMatchChainSystem>(services);
    Add<CheckSnapshotForPlayerSyncSystem>(services);
    Add<CheckSnapshotForTurnSyncSystem>(services);
    Add<CheckSnapshotForTimeSyncSystem>(services);
    Add<CheckSnapshotForBoardSyncSystem>(services);

    Add<CheckTimeSnapshotForTimeSyncSystem>(services);
    Add<SendSnapshotRequiredMessageSystem>(services);
    // Comes after the checks, so that they have read the snapshot by then. One still waiting for a
    // chain to end has no ready flag and is kept.
    Add<MarkForDisposeSystem>(services, ReadySnapshot);
}

} // namespace ZQ::Tessaro::SharedSimulation
