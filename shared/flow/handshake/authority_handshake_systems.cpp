/*
 * Drives the authority from the end of one turn to the start of the next. A finished turn starts a
 * round timeout; ready messages flag the players, and once all are flagged the turn changes. The
 * new current player opens a pause, and the end of that pause starts the turn. If the timeout runs
 * out first, the game ends instead. The rules hand control on through flags on the context, so a
 * step that leaves its flag unset stops the chain.
 */
#include "shared/flow/handshake/authority_handshake_systems.h"

#include <algorithm>

#include "shared/board/simulation/gameplay_controller_interface.h"
#include "shared/board/time/countdown_rule.h"
#include "shared/flow/game/game_extensions.h"
#include "shared/flow/handshake/round_timeout_systems.h"
#include "shared/flow/rounds/round_extensions.h"
#include "shared/state/game/delay_definitions.h"
#include "shared/state/turn/player_ready_for_turn_model.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

/// At any other time a repeated ready message would skip a player's turn.
bool IsWaitingForPlayers(const ServerContext& context) {
    // The turn must have ended, the pause before the next one must not have begun, and no result
    // may be set. The timeout rule uses the same test, so a message and an expiry are judged
    // alike.
    return context.hasTurnFinished() && !context.isTurnChanging() && !context.hasGameFinish();
}

class CreateRoundTimeoutOnTurnFinishSystem final : public ReactiveRule {
public:
    explicit CreateRoundTimeoutOnTurnFinishSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::TurnFinished())) {}

private:
    bool Filter(ServerEntity round) override { return round.hasTurnFinished() && !Context().hasGameFinish(); }

    void Execute(Entities) override { StartRoundTimeout(Context(), GetDuration(), Log()); }

    float GetDuration() const {
        const ServerEntity absentee = Context().GetGroup(ServerMatcher::Suspended()).GetFirstEntity();
        if (!absentee) return AuthorityRoundTimeoutSeconds;

        // Of 20 seconds in all, a player who left 8 seconds ago has 12 more. One who left 25
        // seconds ago has 0, as max cuts off the negative rest.
        const float absence = Services().Controller.CurrentTime() - absentee.suspended().Timestamp;
        const float duration = std::max(AuthorityRoundTimeoutSeconds - absence, 0.0f);
        Log().Info("Round timeout duration is decreased by {} because player {} is suspended. Timeout duration is: {}",
                   absence, absentee.player().PlayerId, duration);
        return duration;
    }
};

class SetPlayerReadyForTurnFlagOnIncomingMessageSystem final
    : public MessageRule<GameplayMessageType::ReadyForTurnStartReceivedFromClient> {
public:
    using Rule::Rule;

private:
    void ProcessIncomingMessage(const Payload& ready) override {
        if (!IsWaitingForPlayers(Context())) {
            return Log().Error("Player ready received from {} but turn is not finished", ready->PlayerId);
        }
        const ServerEntity player = Context().GetEntityWithPlayer(ready->PlayerId.ToString());
        if (!player) return Log().Error("Can't find player with id: {} to flag as ready!", ready->PlayerId);
        player.isReadyForNewTurn(true);
    }
};

class SetAllPlayersReadyOnSinglePlayerOnIncomingMessageSystem final
    : public MessageRule<GameplayMessageType::SetPlayersReadyForTurnStartOnSinglePlayer> {
public:
    using Rule::Rule;

private:
    void ProcessIncomingMessage() override {
        if (!IsWaitingForPlayers(Context())) return Log().Error("Players ready received but turn is not finished");

        // Flagging all the players satisfies the test in
        // ChangeCurrentPlayerOnAllPlayersReadySystem, so the turn changes by the same path as with
        // separate ready messages.
        for (const ServerEntity& player : Context().GetEntities(ServerMatcher::Player()))
            player.isReadyForNewTurn(true);
        Log().Info("Players are ready for new turn on single player.");
    }
};

class ChangeCurrentPlayerOnAllPlayersReadySystem final : public ReactiveRule {
public:
    explicit ChangeCurrentPlayerOnAllPlayersReadySystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::ReadyForNewTurn())) {}

private:
    bool Filter(ServerEntity player) override {
        // The first of two players to report gets no further than this; the second one's flag
        // makes the test true. Bots count too, so a bot must be flagged ready before the turn can
        // change.
        return player.isReadyForNewTurn() && AreAllPlayersReadyForTurn(Context(), /*includeBots=*/true);
    }

    void Execute(Entities) override { ChangeTurn(Context(), Log()); }
};

class CreateTurnChangingEntityOnTurnChangeSystem final : public ReactiveRule {
public:
    explicit CreateTurnChangingEntityOnTurnChangeSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::CurrentPlayer())) {}

private:
    bool Filter(ServerEntity player) override {
        // A player made current before the game has started opens no pause, and neither does one
        // set while a pause is running, so there is one TurnChanging entity at a time.
        return player.isCurrentPlayer() && Context().isGameStart() && !Context().isTurnChanging() &&
               !Context().hasGameFinish();
    }

    void Execute(Entities) override {
        Context().isTurnChanging(true);
        Context().turnChangingEntity().AddDuration(Services().Delays.TurnChangeDelay);
    }
};

class MarkTurnChangingEntityForDisposeOnDurationEndSystem final : public CountdownRule {
public:
    explicit MarkTurnChangingEntityForDisposeOnDurationEndSystem(const SimulationServices& services)
        : CountdownRule(services, ServerMatcher::TurnChanging()) {}

private:
    // With one pause at a time, front() is enough. The entity is marked and not destroyed, since
    // StartTurnOnTurnChangingEntityDisposeSystem is triggered by TurnChanging and Dispose together
    // on the same entity.
    void Execute(Entities pauses) override { pauses.front().isMarkedForDispose(true); }
};

/// Only a marker: the first turn waits for TurnChangeDelay like every other.
class CreateDelayedTurnStartOnGameStartSystem final : public ReactiveRule {
public:
    explicit CreateDelayedTurnStartOnGameStartSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::GameStart())) {}

private:
    void Execute(Entities) override {
        CreateDelayedTurnStartEntity(Context(), Services().Delays.GameStartDelay, Log());
    }
};

class StartTurnOnTurnChangingEntityDisposeSystem final : public ReactiveRule {
public:
    explicit StartTurnOnTurnChangingEntityDisposeSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::AllOf(ServerMatcher::TurnChanging(), ServerMatcher::Dispose()))) {
    }

private:
    void Execute(Entities) override {
        // The game may have ended during the pause, and then no new turn may begin.
        if (Context().hasGameFinish()) return;

        StartTurn(Context());
        Log().Info("Turn started.");
    }
};

class FinishGameOnAuthorityRoundTimeoutSecondsExpireSystem final : public CountdownRule {
public:
    explicit FinishGameOnAuthorityRoundTimeoutSecondsExpireSystem(const SimulationServices& services)
        : CountdownRule(services, ServerMatcher::RoundTimeout()) {}

private:
    void Execute(Entities) override {
        // The last player may have got ready in this very tick.
        if (!IsWaitingForPlayers(Context())) return;

        if (const ServerEntity winner = FindWinner()) {
            // The winner is passed explicitly, so the technical win goes to this player even if
            // the other has the higher score.
            FinishGame(Context(), GameResultType::TechnicalWin, Log(), winner.player().PlayerId);
            Log().Info("Game finished on round timeout expire. {} flagged as winner.", winner.player().PlayerId);
        } else {
            // Sets a result without winner or scores directly, because FinishGame without an
            // override would give the win to the higher score.
            Context().SetGameFinish(GameResultModel{.ResultType = GameResultType::ServerError});
            Log().Error("Game finished on round timeout expire. No player can be flagged as winner.");
        }
    }

    /// The player who is ready, or else the only one who is still there.
    ServerEntity FindWinner() const {
        // With two players: if one is ready, that one wins. If none is ready and one is suspended,
        // the other wins. If none is ready and both are present, or both are suspended, the count
        // is 2 or 0, and the empty entity tells the caller that there is no winner.
        if (const ServerEntity ready = Context().GetGroup(ServerMatcher::ReadyForNewTurn()).GetFirstEntity())
            return ready;

        const auto present = Context().GetGroup(ServerMatcher::Player().NoneOf(ServerMatcher::Suspended()));
        return present.Count() == 1 ? present.GetFirstEntity() : ServerEntity();
    }
};

} // namespace

AuthorityHandshakeSystems::AuthorityHandshakeSystems(const SimulationServices& services) {
    Add<CreateRoundTimeoutOnTurnFinishSystem>(services);
    Add<SetPlayerReadyForTurnFlagOnIncomingMessageSystem>(services);
    Add<SetAllPlayersReadyOnSinglePlayerOnIncomingMessageSystem>(services);
    Add<ChangeCurrentPlayerOnAllPlayersReadySystem>(services);
    Add<CreateTurnChangingEntityOnTurnChangeSystem>(services);
    Add<MarkTurnChangingEntityForDisposeOnDurationEndSystem>(services);
    Add<CreateDelayedTurnStartOnGameStartSystem>(services);
    Add<StartTurnOnTurnChangingEntityDisposeSystem>(services);
    Add<FinishGameOnAuthorityRoundTimeoutSecondsExpireSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
