/*
 * Turns each plan of the bot into an attempt of its player once the plan's duration has run out.
 * The three countdown rules share one pattern: take the first due plan, create the attempt under
 * the id stored in the plan, then mark the plan for disposal. The swap rule alone looks at the
 * state of the game first, and may keep or drop its plan instead.
 */
#include "shared/flow/bots/bot_action_systems.h"

#include "shared/board/boosters/booster_extensions.h"
#include "shared/board/switching/switch_extensions.h"
#include "shared/board/time/countdown_rule.h"
#include "shared/board/tools/tool_extensions.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

// A round whose turn has not started, or that has no remaining time, counts as not run out. The
// first two checks also guard the read of the time, and exactly 0 seconds left is already too
// late.
bool HasTurnTimeRunOut(const ServerContext& context) {
    const ServerEntity round = context.roundEntity();
    return round.isTurnStarted() && round.hasRemainingTime() && round.remainingTime().Value <= 0;
}

class UseBoosterOnBotBoosterDurationEndSystem final : public CountdownRule {
public:
    explicit UseBoosterOnBotBoosterDurationEndSystem(const SimulationServices& services)
        : CountdownRule(services, ServerMatcher::BotBooster()) {}

private:
    void Execute(Entities plans) override {
        const ServerEntity& plan = plans.front();
        const auto [type, cell] = plan.botBooster();
        CreateBoosterUseAttempt(Context(), type, cell, plan.playerOwned().PlayerId);
        // Marking removes nothing here, so the plan's data can still be read until the entity is
        // disposed of.
        plan.isMarkedForDispose(true);
    }
};

class UseToolOnBotToolDurationEndSystem final : public CountdownRule {
public:
    explicit UseToolOnBotToolDurationEndSystem(const SimulationServices& services)
        : CountdownRule(services, ServerMatcher::BotTool()) {}

private:
    void Execute(Entities plans) override {
        const ServerEntity& plan = plans.front();
        const auto [type, cell] = plan.botTool();
        CreateToolUseAttempt(Context(), type, cell, plan.playerOwned().PlayerId);
        plan.isMarkedForDispose(true);
    }
};

class CreateSwitchAttemptOnBotMoveDurationEndSystem final : public CountdownRule {
public:
    explicit CreateSwitchAttemptOnBotMoveDurationEndSystem(const SimulationServices& services)
        : CountdownRule(services, ServerMatcher::BotMove()) {}

private:
    void Execute(Entities plans) override {
        const ServerEntity& plan = plans.front();
        const auto [source, destination] = plan.botMove();
        // This check comes before the clock, so a plan is kept when interaction is disabled even
        // if the turn time is over as well.
        if (Context().isDisableInteraction()) {
            // The plan stays, which keeps the bot from deciding again after the game.
            Log().Error("Interaction is disabled, ignoring switch attempt for {}->{}", source, destination);
            return;
        }
        if (HasTurnTimeRunOut(Context())) {
            // The turn ends later in this tick, and takes the bot's moves with it.
            Log().Info("Turn time is over, dropping bot switch for {}->{}", source, destination);
            plan.isMarkedForDispose(true);
            return;
        }
        // The owner was stored when the plan was made, so the attempt does not depend on who is
        // the current player now.
        CreateSwitchAttempt(Context(), source, destination, plan.playerOwned().PlayerId);
        plan.isMarkedForDispose(true);
    }
};

} // namespace

BotActionSystems::BotActionSystems(const SimulationServices& services) {
    Add<UseBoosterOnBotBoosterDurationEndSystem>(services);
    Add<UseToolOnBotToolDurationEndSystem>(services);
    Add<CreateSwitchAttemptOnBotMoveDurationEndSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
