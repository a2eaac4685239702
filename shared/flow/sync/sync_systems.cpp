/*
 * Applies the server's state on a follower, one part when a trigger component is added and
 * everything when a manual snapshot arrives. Most of these systems write through the helpers in
 * sync_extensions and then raise a message that tells of the new state. The helpers mark what they
 * overwrite, and the first two systems deal with the marks left by the tick before: one reads them
 * to hold gravity back, the next removes them.
 */
#include "shared/flow/sync/sync_systems.h"

#include "shared/board/pieces/piece_creation_service.h"
#include "shared/flow/sync/snapshot_validation.h"
#include "shared/flow/sync/state_clearing.h"
#include "shared/flow/sync/sync_extensions.h"
#include "shared/state/random/random_service.h"
#include "shared/state/snapshot/snapshot_dto.h"
#include "shared/state/turn/turn_sync_model.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

/// Gravity runs in every tick only from the first refill on, and results depend on that. Replacing the pieces asks
/// for gravity too, which must not set it going on this side ahead of the server.
class KeepGravityAtRestOnEarlyRebuildSystem final : public ExecuteRule {
public:
    using ExecuteRule::ExecuteRule;

private:
    void Execute() override {
        // The mark on the current player shows that an overwrite took place. It is still there
        // because this system is added ahead of the one that resets the marks.
        if (!Context().currentPlayerEntity().isSyncedWithServer()) return;

        const GameDefinitionModel& game = Services().GameDefinition;
        // SyncBoard has set the highest id from the snapshot. On an 8 by 8 board, a highest id of
        // 64 counts as not refilled and 65 as refilled.
        const bool wasRefilled = Services().PieceCreation.HighestId() > game.BoardWidth * game.BoardHeight;
        if (!wasRefilled) Context().isApplyGravity(false);
    }
};

/// The marks go once every system has seen the overwrite, which is in the tick after it.
class ResetSyncFlagsSystem final : public ExecuteRule {
public:
    using ExecuteRule::ExecuteRule;

private:
    void Execute() override {
        const auto marked = Context().GetGroup(ServerMatcher::SyncedWithServer());
        if (marked.IsEmpty()) return;

        const bool hasCheckpointJustRebuilt = Context().turnFinishCheckpointEntity().isSyncedWithServer();
        // While the turn finish checkpoint is marked, every mark stays, its own included, so this
        // system alone does not end the wait.
        if (hasCheckpointJustRebuilt) return;
        for (const ServerEntity& entity : marked.GetEntities()) entity.isSyncedWithServer(false);
    }
};

class SyncTimeOnTriggerSystem final : public ReactiveRule {
public:
    explicit SyncTimeOnTriggerSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::TriggerTimeSync())) {}

private:
    void Execute(Entities) override {
        const auto [time, delay] = Context().triggerTimeSync();
        // A negative delay in the trigger leaves the current hold untouched. The message below
        // carries the time only.
        OverwriteTimer(Context(), time, delay);
        Log().Info("Syncing time to {}", time);
        Raise<GameplayMessageType::TimeSynced>(time);
    }
};

class SyncTurnOnTriggerSystem final : public ReactiveRule {
public:
    explicit SyncTurnOnTriggerSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::TriggerTurnSync())) {}

private:
    void Execute(Entities) override {
        const auto& [round, playerId, isStarted, isFinished] = Context().triggerTurnSync();
        Context().ReplaceRound(round);
        // The finish type is Move here, while a whole snapshot uses Time. It counts only if the
        // turn has not ended on this side yet.
        OverwriteTurnState(Context(), isStarted, isFinished, TurnFinishType::Move);
        // Round and turn state are written by now. For an unknown player the sync stops here and
        // no TurnSynced message goes out.
        if (!OverwriteCurrentPlayer(Context(), playerId, Log())) return;

        Log().Info("Syncing round to {}", round);
        Log().Info("Syncing current player to {}", playerId);
        Raise<GameplayMessageType::TurnSynced>(TurnSyncModel{round, playerId, isStarted, isFinished});
    }
};

class SyncPlayersOnTriggerSystem final : public ReactiveRule {
public:
    explicit SyncPlayersOnTriggerSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::TriggerPlayerSync())) {}

private:
    void Execute(Entities) override {
        Log().Info("Syncing players.");
        const auto& players = Context().triggerPlayerSync().Players;
        for (const PlayerModel& player : *players) {
            // An unknown player is skipped and the others are still written. The message
            // afterwards carries the whole list, skipped players included.
            if (!OverwritePlayer(Context(), player, Log())) continue;
            Log().Info("Syncing tools for player {}...", player.UserId);
            Log().Info("Synced player {}.", player.UserId);
        }
        Raise<GameplayMessageType::PlayersSynced>(players);
    }
};

// Runs for each snapshot received as a component and takes over only the count of draws, whether
// or not anything else differs. It raises no message. A manual snapshot sets the count inside
// SyncAllGameState instead.
class SyncRandomSeedOnSnapshotSystem final : public ReactiveRule {
public:
    explicit SyncRandomSeedOnSnapshotSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::ReceivedSnapshot())) {}

private:
    void Execute(Entities) override {
        const int previous = Random().GetRandomUseCount();
        const int current = Context().receivedSnapshot().Value->RndNextCount;
        Random().SyncSeed(current);
        Log().Info("Synced random seed. Previous: {} - Current: {}", previous, current);
    }
};

class SyncBoardOnTriggerSystem final : public ReactiveRule {
public:
    explicit SyncBoardOnTriggerSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::TriggerBoardSync())) {}

private:
    void Execute(Entities) override {
        const auto& board = Context().triggerBoardSync().BoardState;
        // The old pieces must go first: SyncBoard only adds, so both sets would share the board
        // otherwise.
        DestroyBoard(Context(), Log());
        SyncBoard(Services(), *board);
        Raise<GameplayMessageType::BoardSynced>(board);
    }
};

class SyncGameOnIncomingManualSnapshotMessageSystem final : public MessageRule<GameplayMessageType::SnapshotReceived> {
public:
    using Rule::Rule;

private:
    void ProcessIncomingMessage(const Payload& message) override {
        const auto& snapshot = message->Snapshot;
        // A missing snapshot does not count as automatic, so it reaches AcceptSnapshot, which logs
        // and refuses it. Automatic ones are left without a log line, and past this test value()
        // is present.
        const bool isAutomatic = snapshot && !snapshot->IsManualSnapshot;
        if (isAutomatic || !AcceptSnapshot(Context(), snapshot, Log())) return;

        Log().Info("-->Syncing gameplay with manual snapshot.");
        SyncAllGameState(Services(), snapshot.value());
        // Raised last, when every part has been rebuilt, so a listener finds the new state.
        Raise<GameplayMessageType::ManualSynced>(snapshot.value());
    }
};

} // namespace

// The order matters. Gravity is held back while the marks are still there, and they are reset
// before the systems below set new ones, which therefore last into the next tick. The manual
// snapshot comes last and replaces whatever a trigger wrote before it.
SyncSystems::SyncSystems(const SimulationServices& services) {
    Add<KeepGravityAtRestOnEarlyRebuildSystem>(services);
    Add<ResetSyncFlagsSystem>(services);
    Add<SyncTimeOnTriggerSystem>(services);
    Add<SyncTurnOnTriggerSystem>(services);
    Add<SyncPlayersOnTriggerSystem>(services);
    Add<SyncRandomSeedOnSnapshotSystem>(services);
    Add<SyncBoardOnTriggerSystem>(services);
    Add<SyncGameOnIncomingManualSnapshotMessageSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
