/*
 * Offers the bot a booster, then a tool, then a swap, and runs the plans that come of it. The
 * order is the priority: a choice that declines returns without a plan, and the swap rule at the
 * end always settles the decision, with a plan or with a cooldown.
 */
#include "shared/flow/bots/classic_bot_systems.h"

#include "shared/board/tools/tool_extensions.h"
#include "shared/flow/bots/bot_action_systems.h"
#include "shared/flow/bots/bot_decision_rule.h"
#include "shared/flow/bots/bot_extensions.h"
#include "shared/state/random/random_service.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

class CreateDelayedBotBoosterUseSystem final : public BotDecisionRule {
public:
    using BotDecisionRule::BotDecisionRule;

private:
    void Decide() override {
        if (!WantsBooster()) return;

        // The delay is drawn before the target. Changing the order would give another game for the
        // same seed.
        const float delay = DrawDelay();
        const PieceIndex target = Random().GetGenericRandomPosition();
        PlanBooster(target, delay);
    }
};

class CreateDelayedBotToolUseSystem final : public BotDecisionRule {
public:
    using BotDecisionRule::BotDecisionRule;

private:
    static constexpr int ToolUseChance = 15;

    void Decide() override {
        const auto tools = GetAvailableToolsForPlayer(Context(), GetBotEntity(Context()).player().PlayerId);
        // With no tool left there is no draw. Otherwise 0 to 14 use a tool, and 15 to 99 pass the
        // decision on to the swap.
        if (tools.empty() || RollPercent(Random()) >= ToolUseChance) return;

        const ToolType tool = tools.at(Random().GetGenericRandomInt(0, static_cast<int>(tools.size())));
        const float delay = DrawDelay();
        // Only the hammer needs a target and costs a draw for it; the other tool gets a default
        // index.
        const PieceIndex target = tool == ToolType::Hammer ? Random().GetGenericRandomPosition() : PieceIndex();
        PlanTool(tool, target, delay);
    }
};

class CreateDelayedBotSwitchAttemptSystem final : public BotDecisionRule {
public:
    using BotDecisionRule::BotDecisionRule;

private:
    void Decide() override {
        if (const auto move = FindMove()) {
            PlanSwitch(*move, DrawDelay());
        } else {
            WaitForAMove();
        }
    }
};

} // namespace

ClassicBotSystems::ClassicBotSystems(const SimulationServices& services) {
    Add<CreateDelayedBotBoosterUseSystem>(services);
    Add<CreateDelayedBotToolUseSystem>(services);
    Add<CreateDelayedBotSwitchAttemptSystem>(services);
    Add<BotActionSystems>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
