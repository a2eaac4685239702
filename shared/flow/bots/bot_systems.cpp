/*
 * Picks the bot and its delays at the start of the game, then raises the waiting flag whenever the
 * bot should decide: when a turn starts, a match chain ends, the board is shuffled or a decision
 * cooldown runs out. The flag is raised only on the bot's turn and while it has no plan. When a
 * turn finishes, the bot is reported ready and its open plans are destroyed.
 */
#include "shared/flow/bots/bot_systems.h"

#include "shared/board/time/countdown_rule.h"
#include "shared/flow/bots/bot_extensions.h"
#include "shared/state/player/players_data.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

/// The bot never decides while it has a plan.
bool IsBotFreeToDecide(const ServerContext& context) {
    return IsBotsTurn(context) && !IsBotWaitingForDelayedMove(context);
}

/// Whether the bot goes on after a change of the board.
bool CanBotMoveAgain(const ServerContext& context) {
    // The first check proves that the current player is the bot, so the bot's handle is not empty
    // when its moves are read. A running cooldown blocks the decision here, because its end raises
    // the flag by itself.
    return IsBotFreeToDecide(context) && GetBotEntity(context).remainingMove().Value > 0 &&
           !context.isBotDecisionCooldown();
}

class CreateBotDelayDefinitionsSystem final : public InitializeRule {
public:
    using InitializeRule::InitializeRule;

    void Initialize() override {
        Context().SetBotDelayDefinitions(BotFirstRoundExtraDelay, BotFirstMoveExtraDelay, MinBotWaitTime,
                                         MaxBotWaitTime);
    }

private:
    // Together these give 3.5 to 4.25 seconds for an ordinary action, 6 to 6.75 for the first in a
    // turn, and 7.35 to 8.1 for the first in round 1.
    static constexpr float BotFirstRoundExtraDelay = 1.35f;
    static constexpr float BotFirstMoveExtraDelay = 2.5f;
    static constexpr float MinBotWaitTime = 3.5f;
    static constexpr float MaxBotWaitTime = 4.25f;
};

/// Only one player becomes a bot, even if both ask for it.
class AssignBotsSystem final : public InitializeRule {
public:
    using InitializeRule::InitializeRule;

    void Initialize() override {
        for (const PlayerModel& player : Services().Players.Players) {
            // BotPlayer may be empty, so it is tested before IsBot is read.
            if (!player.BotPlayer || !player.BotPlayer->IsBot) continue;
            Context().GetEntityWithPlayer(player.UserId.ToString()).isBot(true);
            Log().Info("Player {} assigned as bot.", player.UserId);
            // GetBotEntity asks its group for a single entity and relies on there being no second
            // bot.
            return;
        }
    }
};

class SetBotReadyForTurnOnTurnFinishSystem final : public ReactiveRule {
public:
    explicit SetBotReadyForTurnOnTurnFinishSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::TurnFinished())) {}

private:
    void Execute(Entities) override {
        // In a game without a bot the handle is empty and nothing happens.
        if (const ServerEntity bot = GetBotEntity(Context())) {
            bot.isReadyForNewTurn(true);
            Log().Info("Bot {} is ready for new turn", bot.player().PlayerId);
        }
    }
};

/// No plan outlives its turn, and none is kept that was made between turns.
class DropBotActionAfterTurnFinishSystem final : public ExecuteRule {
public:
    using ExecuteRule::ExecuteRule;

private:
    void Execute() override {
        if (!Context().hasTurnFinished()) return;
        // The plans are destroyed at once and not just marked, so the trigger rules later in the
        // list already find the bot free.
        for (const ServerEntity& action : Context().GetEntities(PlannedBotAction)) action.Destroy();
    }
};

class TriggerBotDecisionOnBoardShuffledSystem final : public ReactiveRule {
public:
    explicit TriggerBotDecisionOnBoardShuffledSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::BoardShuffled())) {}

private:
    bool Filter(ServerEntity) override { return CanBotMoveAgain(Context()); }

    void Execute(Entities) override { Context().isWaitingForBotDecision(true); }
};

class TriggerBotDecisionOnTurnChangeToBotSystem final : public ReactiveRule {
public:
    explicit TriggerBotDecisionOnTurnChangeToBotSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::TurnStarted())) {}

private:
    // Neither the remaining moves nor a cooldown is checked, so a cooldown left from before does
    // not delay the first decision of a turn. If it runs out while the new plan waits, it triggers
    // nothing.
    bool Filter(ServerEntity round) override { return round.isTurnStarted() && IsBotFreeToDecide(Context()); }

    void Execute(Entities) override { Context().isWaitingForBotDecision(true); }
};

class TriggerBotDecisionOnMatchChainEndSystem final : public ReactiveRule {
public:
    explicit TriggerBotDecisionOnMatchChainEndSystem(const SimulationServices& services)
        : ReactiveRule(services, Removed(ServerMatcher::MatchChain())) {}

private:
    // A chain that ends while no turn is running must not start a decision, hence the extra check.
    bool Filter(ServerEntity) override { return CanBotMoveAgain(Context()) && Context().isTurnStarted(); }

    void Execute(Entities) override { Context().isWaitingForBotDecision(true); }
};

class TriggerBotDecisionOnManualDelayEndSystem final : public CountdownRule {
public:
    explicit TriggerBotDecisionOnManualDelayEndSystem(const SimulationServices& services)
        : CountdownRule(services, ServerMatcher::BotDecisionCooldown()) {}

private:
    void Execute(Entities) override {
        // CanBotMoveAgain would not do here: the cooldown flag is still set while this rule runs,
        // so it would refuse every time.
        if (!IsBotFreeToDecide(Context())) return;
        Context().isWaitingForBotDecision(true);
        Log().Info("Bot decision triggered on manual cooldown end system.");
    }
};

class DestroyBotDecisionCooldownEntityOnDurationEndSystem final : public CountdownRule {
public:
    explicit DestroyBotDecisionCooldownEntityOnDurationEndSystem(const SimulationServices& services)
        : CountdownRule(services, ServerMatcher::BotDecisionCooldown()) {}

private:
    void Execute(Entities) override {
        Context().isBotDecisionCooldown(false);
        Log().Info("Bot decision cooldown removed.");
    }
};

} // namespace

BotSystems::BotSystems(const SimulationServices& services) {
    Add<CreateBotDelayDefinitionsSystem>(services);
    Add<AssignBotsSystem>(services);
    Add<SetBotReadyForTurnOnTurnFinishSystem>(services);
    Add<DropBotActionAfterTurnFinishSystem>(services);
    Add<TriggerBotDecisionOnBoardShuffledSystem>(services);
    Add<TriggerBotDecisionOnTurnChangeToBotSystem>(services);
    Add<TriggerBotDecisionOnMatchChainEndSystem>(services);
    // Both rules wait for the same countdown, so the one that raises the flag must come before the
    // one that removes the cooldown. The removal in turn must come before the decision rules, or
    // it would wipe out a cooldown that they have just set.
    Add<TriggerBotDecisionOnManualDelayEndSystem>(services);
    Add<DestroyBotDecisionCooldownEntityOnDurationEndSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
