/*
 * Brings the rules' messages about rounds, turns and move counts into the game context and on to
 * the screen. A new turn takes two paths: CurrentTurn changes with the message, while a queued
 * board event changes VisualCurrentTurn once it becomes current. That event also creates a delayed
 * announcement, and ChangeTurn is fired when its delay is gone. The interaction lock is closed and
 * opened along the way.
 */
#include "client/match/turns/turn_systems.h"

#include "client/match/simulation/visual_system.h"
#include "client/match/statistics/counter_systems.h"
#include "client/match/turns/turn_events.h"
#include "platform/core/truth_text.h"
#include "shared/state/game/game_definition_model.h"
#include "shared/state/host/server_logger.h"
#include "shared/state/turn/move_count_changed_model.h"
#include "shared/state/turn/turn_change_model.h"

namespace Game::Gameplay {
namespace {

class ChangeRoundOnIncomingMessageSystem final
    : public BaseIncomingMessageReactiveSystem<GameplayMessageType::CurrentRoundChanged> {
public:
    using VisualSystem::VisualSystem;

private:
    void ProcessIncomingMessage(const int& round) override { Context().ReplaceRound(round); }
};

/// The turn passes at once; the board shows it when the moves before it have played.
class QueueTurnChangeOnIncomingMessageSystem final
    : public BaseIncomingMessageReactiveSystem<GameplayMessageType::CurrentPlayerChanged> {
public:
    using VisualSystem::VisualSystem;

private:
    void ProcessIncomingMessage(const SharedModel<TurnChangeModel>& turn) override {
        LogInfo("Turn change event received on visual.");
        // The old flag goes first, so that two players never hold the turn together. Before the
        // first turn there is no one to take it from.
        if (const GameEntity previous = Context().currentTurnEntity()) previous.isCurrentTurn(false);

        const std::string playerId = turn->CurrentPlayerId.value_or("");
        const GameEntity player = Context().GetEntityWithPlayer(playerId);
        // With an unknown id it is nobody's turn, as the flag is already off, and no change is
        // queued for the board.
        if (!player) {
            LogError("Can't find player for new turn id: " + playerId);
            return;
        }

        player.isCurrentTurn(true);
        // A round begins when the turn comes to the starting player. If A starts against B, the
        // turns A, B, A give true, false, true.
        const bool isNewRound = player.isMarkedForStartingPlayer();
        BoardEvents().QueueTurnChangeEvent(player.isMyPlayer(), isNewRound);
    }
};

class EnableInteractionOnTurnStartedSystem final
    : public BaseIncomingMessageReactiveSystem<GameplayMessageType::TurnStarted> {
public:
    using VisualSystem::VisualSystem;

private:
    void ProcessIncomingMessage() override {
        Context().isInteractionLock(false);
        LogInfo("-TURN EVENT- TURN STARTED");
        Fire(EventNames::TurnStarted);
    }
};

class DisableInteractionOnTurnFinishedSystem final
    : public BaseIncomingMessageReactiveSystem<GameplayMessageType::TurnFinished> {
public:
    using VisualSystem::VisualSystem;

private:
    // Keeps the board shut between two turns, until something such as TurnStarted opens it.
    void ProcessIncomingMessage(const Payload&) override { Context().isInteractionLock(true); }
};

/// The board changes sides as soon as the event is current, and the screen follows a moment later.
class ProcessTurnChangeEventSystem final : public ReactiveSystem {
public:
    explicit ProcessTurnChangeEventSystem(const VisualServices& services)
        : ReactiveSystem(services, Added(GameMatcher::CurrentBoardEvent())) {}

private:
    // TimeSystems counts this down. With frames of 0.1 s it goes 0.15, 0.05, 0, and the delay is
    // removed in the third.
    static constexpr float SecondsUntilAnnounced = 0.25f;

    bool Filter(GameEntity boardEvent) override { return boardEvent.hasTurnChangeEventInfo(); }

    void Execute(Entities boardEvents) override {
        for (const GameEntity& boardEvent : boardEvents) {
            const auto turn = boardEvent.turnChangeEventInfo();
            Context().ReplaceVisualCurrentTurn(turn.IsMyPlayer);
            // Locks again although the message for the new turn may have done so, because the
            // board can have been opened while the event waited in the queue.
            Context().isInteractionLock(true);
            LogTrace("Interaction locked on turn change.");

            const GameEntity announcement = Context().CreateEntity();
            // The delay is added before the turn data. The other way round, the entity would for a
            // moment have a TurnChangeEvent and no Delay, which is just what
            // FireTurnChangeEventOnDelayExpireSystem matches.
            announcement.AddDelay(SecondsUntilAnnounced);
            announcement.AddTurnChangeEvent(turn.IsMyPlayer, turn.IsNewRound);
        }
    }
};

class ChangeRemainingMoveCountOnIncomingMessageSystem final
    : public BaseIncomingMessageReactiveSystem<GameplayMessageType::PlayerMoveCountChanged> {
public:
    using VisualSystem::VisualSystem;

private:
    void ProcessIncomingMessage(const SharedModel<MoveCountChangedModel>& change) override {
        const GameEntity player = Context().GetEntityWithPlayer(change->PlayerId);
        if (!player) {
            LogError("Can't find player with id: " + change->PlayerId);
            return;
        }

        const int count = change->RemainingMoveCount;
        // Only the presence of the info matters here: it marks the change as an extra move,
        // whatever the count is.
        const bool isExtraMove = change->ExtraMoveInfo.has_value();
        player.ReplaceRemainingMoveCount(count);
        LogInfo(fmt::format("Move count on visual changed for player: {} to {} - extra move added: {} -- new round: {}",
                            change->PlayerId, count, Platform::TruthText(isExtraMove),
                            Platform::TruthText(change->IsNewRound)));

        // The count that comes with a new round is stored on the player but not sent to the screen
        // as a change.
        if (!change->IsNewRound) {
            Fire(EventNames::UpdateMoveCount, MoveCountChangedEvent{player.isMyPlayer(), count, isExtraMove});
        }
        // The total covers the local player's extra moves and leaves out the rival's.
        if (player.isMyPlayer() && isExtraMove) ++Context().countContainerEntity().totalExtraMoveReceivedCount().Count;
    }
};

// The matcher excludes Delay, so an announcement gets here through the removal of that component
// and not through its creation.
class FireTurnChangeEventOnDelayExpireSystem final : public ReactiveSystem {
public:
    explicit FireTurnChangeEventOnDelayExpireSystem(const VisualServices& services)
        : ReactiveSystem(services,
                         Added(GameMatcher::AllOf(GameMatcher::TurnChangeEvent()).NoneOf(GameMatcher::Delay()))) {}

private:
    void Execute(Entities announcements) override {
        for (const GameEntity& announcement : announcements) {
            // Read when the announcement is due and not when the turn was queued, so the event
            // carries the round as it stands now.
            const int round = Context().round().CurrentRound;
            // Rounds count as final from RoundCount on: with a count of 3, round 2 gives false and
            // round 3 gives true.
            const TurnChangedEvent turn{
                .IsPlayerTurn = announcement.turnChangeEvent().IsMyPlayer,
                .IsNewRound = announcement.turnChangeEvent().IsNewRound,
                .CurrentRound = round,
                .IsFinalRound = round >= Context().game().GameDefinition->RoundCount,
            };
            LogInfo("-TURN EVENT- CHANGE TURN");
            Fire(EventNames::ChangeTurn, turn);
        }
    }
};

} // namespace

TurnSystems::TurnSystems(const VisualServices& services) {
    Add<ChangeRoundOnIncomingMessageSystem>(services);
    Add<QueueTurnChangeOnIncomingMessageSystem>(services);
    Add<EnableInteractionOnTurnStartedSystem>(services);
    Add<DisableInteractionOnTurnFinishedSystem>(services);
    Add<ProcessTurnChangeEventSystem>(services);
    Add<ChangeRemainingMoveCountOnIncomingMessageSystem>(services);
    Add<FireTurnChangeEventOnDelayExpireSystem>(services);
    Add<TurnAnalyticsSystems>(services);
}

} // namespace Game::Gameplay
