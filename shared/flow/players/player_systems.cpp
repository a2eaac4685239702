/*
 * Sets up an entity for each player of the match, keeps its suspended mark in step with the
 * messages about it, and runs an idle clock for the player whose turn it is. The clock is a
 * separate entity that appears when a turn starts, is set back by moves, boosters and tools, and
 * is marked for disposal when the turn finishes. The rules work together through the context,
 * where they find a player by id and the clock by its flag.
 */
#include "shared/flow/players/player_systems.h"

#include "shared/board/simulation/gameplay_controller_interface.h"
#include "shared/flow/players/player_extensions.h"
#include "shared/state/game/game_definition_model.h"
#include "shared/state/player/players_data.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

// Gives each player the components that later code reads or replaces: RecordMove, for one, expects
// the list of moves to be there. Ids are stored as text, the form in which GetEntityWithPlayer
// looks them up.
class InitializePlayersSystem final : public InitializeRule {
public:
    using InitializeRule::InitializeRule;

    void Initialize() override {
        for (const PlayerModel& model : Services().Players.Players) {
            const ServerEntity player = Context().CreateEntity();
            player.AddPlayer(model.UserId.ToString());
            player.AddRemainingMove(Services().GameDefinition.MoveCount);
            player.AddTotalScore(0);
            player.AddMovesInTurn({});
            Log().Info("Player {} created", model.UserId);
        }
    }
};

// An unknown id is passed over in silence. A second message for a player already suspended
// overwrites the time of the first.
class MarkPlayerAsSuspendedOnIncomingMessageSystem final : public MessageRule<GameplayMessageType::PlayerSuspended> {
public:
    using Rule::Rule;

private:
    void ProcessIncomingMessage(const Platform::Guid& playerId) override {
        if (const ServerEntity player = Context().GetEntityWithPlayer(playerId.ToString())) {
            player.ReplaceSuspended(Services().Controller.CurrentTime());
        }
    }
};

// Expects a mark to remove, so such a message has to follow a PlayerSuspended for the same player;
// otherwise it logs an error and changes nothing.
class RemoveSuspendedMarkFromPlayerOnIncomingMessageSystem final
    : public MessageRule<GameplayMessageType::PlayerSuspendRemoved> {
public:
    using Rule::Rule;

private:
    void ProcessIncomingMessage(const Platform::Guid& playerId) override {
        const ServerEntity player = Context().GetEntityWithPlayer(playerId.ToString());
        if (!player) return Log().Error("Can't find player {} to remove suspend mark.", playerId);
        if (!player.hasSuspended()) return Log().Error("Player {} doesn't have suspend mark.", playerId);
        player.RemoveSuspended();
    }
};

class SendPlayersSystem final : public InitializeRule {
public:
    using InitializeRule::InitializeRule;

    void Initialize() override { Raise<GameplayMessageType::PlayersCreated>(Services().Players); }
};

class CreatePlayerLastMoveEntityWhenTurnStartedSystem final : public ReactiveRule {
public:
    explicit CreatePlayerLastMoveEntityWhenTurnStartedSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::TurnStarted())) {}

private:
    // While a clock is still present no second one is made, so the context has one at most from
    // this rule.
    bool Filter(ServerEntity round) override { return round.isTurnStarted() && !Context().isPlayerLastMove(); }

    void Execute(Entities) override {
        const ServerEntity idleClock = Context().CreateEntity();
        idleClock.isPlayerLastMove(true);
        idleClock.AddPlayerOwned(GetCurrentPlayerId(Context()));
        // The timestamp starts at zero, not at the current time; UpdatePlayerLastMoveSystem
        // replaces it with the controller's time.
        idleClock.AddTimestamp(0);
        idleClock.AddElapsedTime(0);
    }
};

class DisposePlayerLastMoveEntityWhenTurnFinishedSystem final : public ReactiveRule {
public:
    explicit DisposePlayerLastMoveEntityWhenTurnFinishedSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::TurnFinished())) {}

private:
    void Execute(Entities) override {
        if (const ServerEntity idleClock = Context().playerLastMoveEntity()) idleClock.isMarkedForDispose(true);
    }
};

/// Sets the idle clock back when a move count changes, or a booster or a tool is used.
class UpdatePlayerLastMoveSystem final : public ReactiveRule {
public:
    explicit UpdatePlayerLastMoveSystem(const SimulationServices& services)
        : ReactiveRule(services,
                       Added(ServerMatcher::AnyOf(ServerMatcher::RemainingMove(), ServerMatcher::BoosterUseResult(),
                                                  ServerMatcher::ToolUseResult()))) {}

private:
    void Execute(Entities) override {
        // The clock may be missing here: none exists before the first turn, yet RemainingMove is
        // already added when the players are set up.
        if (const ServerEntity idleClock = Context().playerLastMoveEntity()) {
            idleClock.ReplaceTimestamp(Services().Controller.CurrentTime());
            idleClock.ReplaceElapsedTime(0);
        }
    }
};

} // namespace

PlayerSystems::PlayerSystems(const SimulationServices& services) {
    Add<InitializePlayersSystem>(services);
    Add<MarkPlayerAsSuspendedOnIncomingMessageSystem>(services);
    Add<RemoveSuspendedMarkFromPlayerOnIncomingMessageSystem>(services);
    Add<SendPlayersSystem>(services);
    Add<CreatePlayerLastMoveEntityWhenTurnStartedSystem>(services);
    Add<DisposePlayerLastMoveEntityWhenTurnFinishedSystem>(services);
    Add<UpdatePlayerLastMoveSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
