/*
 * Listens for the server's sync messages and replaces the client's state with what they carry.
 * Each message kind has a system that first drops whatever is still playing or queued, where that
 * matters, and then hands the model to a StateOverwriter. A manual snapshot does the work of the
 * single messages in one go: it clears leftovers, then writes the round, the time, the players and
 * the board, and reports the reconnection as finished. Entities touched by a turn or snapshot sync
 * are flagged Synced, and that flag is cleared by the system that is added first.
 */
#include "client/board_view/sync/sync_systems.h"

#include "client/board_view/sync/state_overwriter.h"
#include "client/board_view/sync/sync_events.h"
#include "client/match/simulation/visual_system.h"
#include "shared/state/snapshot/snapshot_model.h"

namespace Game::Gameplay {
namespace {

/// Gives their number. A view goes with its entity, at once.
std::size_t DestroyAll(GameContext& context, const Ecs::Matcher<GameEntity>& matcher) {
    // The number given back is that of this list, read after its entities have been destroyed.
    const auto entities = context.GetEntities(matcher);
    for (const GameEntity& entity : entities) {
        // Both checks are needed: an entity whose object has no view controller still gets a View,
        // with a null Instance.
        if (entity.hasView() && entity.view().Instance) entity.view().Instance->Disappear();
        entity.Destroy();
    }
    return entities.size();
}

/// Gives the number of entities that had the component.
std::size_t RemoveFromAll(GameContext& context, const Ecs::Matcher<GameEntity>& matcher,
                          void (GameEntity::*remove)() const) {
    // The entities themselves live on. With GameMatcher::Delay() and &GameEntity::RemoveDelay, for
    // example, three waiting entities lose their Delay and the result is 3.
    const auto entities = context.GetEntities(matcher);
    for (const GameEntity& entity : entities) (entity.*remove)();
    return entities.size();
}

/// Drops the announcement of a turn, and its wave of bounces.
void CancelTurnOpening(GameContext& context) {
    // Used for the single turn and board messages. A whole snapshot clears the same two kinds in
    // DestroyPreviousEntities, where the counts are logged.
    DestroyAll(context, GameMatcher::TurnChangeEvent());
    DestroyAll(context, GameMatcher::PlayPieceAnimation());
}

class ResetSyncFlagsSystem final : public ExecuteSystem {
public:
    using ExecuteSystem::ExecuteSystem;

private:
    void Execute() override {
        // Clears what earlier syncs have marked, so that Synced stands for a recent sync and not
        // for any sync in the match.
        for (const GameEntity& entity : Context().GetEntities(GameMatcher::Synced())) entity.isSynced(false);
    }
};

class SyncTimeOnIncomingMessageSystem final
    : public BaseIncomingMessageReactiveSystem<GameplayMessageType::TimeSynced> {
public:
    using VisualSystem::VisualSystem;

private:
    void ProcessIncomingMessage(const float& remainingTime) override {
        StateOverwriter(Services(), *this).SyncTime(remainingTime);
        LogInfo(fmt::format("Time synced to: {}", remainingTime));
        // Sent after the entity has been written, so a handler that reads the round finds the new
        // time.
        Fire(EventNames::TimeSynced, TimeSyncedEvent{remainingTime});
    }
};

class SyncTurnOnIncomingMessageSystem final
    : public BaseIncomingMessageReactiveSystem<GameplayMessageType::TurnSynced> {
public:
    using VisualSystem::VisualSystem;

private:
    void ProcessIncomingMessage(const SharedModel<TurnSyncModel>& turn) override {
        // An announcement still waiting belongs to the turn that is being replaced, so it goes
        // before the new turn is written.
        CancelTurnOpening(Context());
        StateOverwriter(Services(), *this).SyncTurn(*turn);
    }
};

class SyncPlayerOnIncomingMessageSystem final
    : public BaseIncomingMessageReactiveSystem<GameplayMessageType::PlayersSynced> {
public:
    using VisualSystem::VisualSystem;

private:
    void ProcessIncomingMessage(const SharedModel<std::vector<PlayerModel>>& players) override {
        StateOverwriter(Services(), *this).SyncPlayers(*players);
    }
};

class SyncBoardOnIncomingMessageSystem final
    : public BaseIncomingMessageReactiveSystem<GameplayMessageType::BoardSynced> {
public:
    using VisualSystem::VisualSystem;

private:
    void ProcessIncomingMessage(const SharedModel<BoardStateModel>& board) override {
        CancelTurnOpening(Context());
        // The queue is reset before the pieces are replaced, so that events queued for the old
        // board do not play on the new one.
        BoardEvents().ResetEventQueue();
        StateOverwriter(Services(), *this).SyncBoard(*board);
        LogInfo("Board synced.");
    }
};

class EnableInteractionAfterSyncOnIncomingMessageSystem final
    : public BaseIncomingMessageReactiveSystem<GameplayMessageType::TurnSynced> {
public:
    using VisualSystem::VisualSystem;

private:
    void ProcessIncomingMessage(const SharedModel<TurnSyncModel>& turn) override {
        if (Context().GetEntityWithPlayer(turn->CurrentPlayerId).isMyPlayer()) Context().isInteractionLock(false);
    }
};

/// Starts afresh from a whole snapshot, as after a reconnection.
class ManualSyncOnIncomingMessageSystem final
    : public BaseIncomingMessageReactiveSystem<GameplayMessageType::ManualSynced> {
public:
    using VisualSystem::VisualSystem;

private:
    void ProcessIncomingMessage(const SharedModel<SnapshotModel>& snapshot) override {
        LogInfo("-->Syncing visual with manual snapshot.");
        const StateOverwriter overwriter(Services(), *this);
        // The snapshot may have pushed the game's start out of the queue.
        Context().isGameStart(true);
        // Leftovers go before anything new is written, or this cleanup would also strip what the
        // snapshot has just set up.
        DestroyPreviousEntities();
        // Comes before the time, because SyncTime writes to the round entity and does nothing when
        // there is none.
        SyncRound(overwriter, *snapshot);
        overwriter.SyncTime(snapshot->Time);
        LogInfo(fmt::format("Remaining time synced to: {}", snapshot->Time));
        // Players and board are optional in a snapshot. A part that is absent leaves the client's
        // present entities of that kind in place.
        if (snapshot->Players) overwriter.SyncPlayers(*snapshot->Players);
        if (snapshot->BoardState) overwriter.SyncBoard(*snapshot->BoardState);
        // Fired last, when the entities already hold the snapshot's state.
        Fire(EventNames::GameReconnectFinished);
    }

    // Two kinds of cleanup are mixed here. Events, use attempts and effects are destroyed as whole
    // entities, while an animation, a delay or a fall path is only taken off its entity, which
    // stays.
    void DestroyPreviousEntities() const {
        GameContext& game = Context();
        BoardEvents().ResetEventQueue();
        LogCount("Removed {} turn change event entities on sync.", DestroyAll(game, GameMatcher::TurnChangeEvent()));
        // The destruction happens inside the condition, so it runs in any case and only the
        // message depends on the count.
        if (DestroyAll(game, GameMatcher::PlayPieceAnimation()) > 0)
            LogInfo("Removed play piece animation flag on sync.");
        LogCount("Removed {} piece animation component on sync.",
                 RemoveFromAll(game, GameMatcher::PieceAnimation(), &GameEntity::RemovePieceAnimation));
        LogCount("Removed {} delay component on sync.",
                 RemoveFromAll(game, GameMatcher::Delay(), &GameEntity::RemoveDelay));
        LogCount("Destroyed {} delayed framework event entity on sync.",
                 DestroyAll(game, GameMatcher::DelayedFrameworkEvent()));
        LogCount("Destroyed {} booster use attempts on sync.", DestroyAll(game, GameMatcher::BoosterUseAttempt()));
        LogCount("Destroyed {} tool use attempts on sync.", DestroyAll(game, GameMatcher::ToolUseAttempt()));
        LogCount("Destroyed {} vfx entities on sync.", DestroyAll(game, GameMatcher::Vfx()));
        // Without their delays, the effects that were waiting would all go off on the new board.
        DestroyAll(game, GameMatcher::InstantVfx());
        LogCount("Removed {} fall path components on sync.",
                 RemoveFromAll(game, GameMatcher::FallPath(), &GameEntity::RemoveFallPath));
    }

    void SyncRound(const StateOverwriter& overwriter, const SnapshotModel& snapshot) const {
        // Must be read before SyncTurn, which moves the turn: afterwards this would give the new
        // player.
        const GameEntity previousPlayer = Context().currentTurnEntity();
        overwriter.SyncTurn({.CurrentRound = snapshot.CurrentRound,
                             .CurrentPlayerId = snapshot.CurrentPlayerId.ToString(),
                             .IsTurnStarted = snapshot.IsTurnStarted,
                             .IsTurnFinished = snapshot.IsGameFinished});
        // SyncTurn marks only the new current player. If the turn passes from A to B, it marks B
        // and this loop marks A, along with the visual turn and the round, which are looked up
        // after SyncTurn has replaced them. A missing entity, such as the previous player when
        // nobody had the turn, is skipped.
        for (const GameEntity& entity :
             {previousPlayer, Context().visualCurrentTurnEntity(), Context().roundEntity()}) {
            if (entity) entity.isSynced(true);
        }
    }

    // The template argument is a reference because fmt::format deduces one for the named parameter
    // count. Callers do their work in the second argument, so it is done before the line is
    // written, and a count of 0 is logged too.
    void LogCount(fmt::format_string<std::size_t&> text, std::size_t count) const { LogInfo(fmt::format(text, count)); }
};

} // namespace

SyncSystems::SyncSystems(const VisualServices& services) {
    // Has to stay ahead of the systems that set Synced, so that it clears the marks of an earlier
    // pass and not those just made.
    Add<ResetSyncFlagsSystem>(services);
    Add<SyncTimeOnIncomingMessageSystem>(services);
    Add<SyncTurnOnIncomingMessageSystem>(services);
    Add<SyncPlayerOnIncomingMessageSystem>(services);
    Add<SyncBoardOnIncomingMessageSystem>(services);
    Add<EnableInteractionAfterSyncOnIncomingMessageSystem>(services);
    Add<ManualSyncOnIncomingMessageSystem>(services);
}

} // namespace Game::Gameplay
