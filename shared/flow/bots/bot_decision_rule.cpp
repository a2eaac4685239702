/*
 * Gives the bot's choices a common frame: when the waiting flag is raised, Execute calls the
 * subclass's Decide, which draws, searches and then calls one Plan method or none. Planning and
 * WaitForAMove both clear the flag, which ends the decision, while a Decide that returns early
 * leaves it raised for the next choice.
 */
#include "shared/flow/bots/bot_decision_rule.h"

#include "shared/board/boosters/booster_extensions.h"
#include "shared/flow/bots/bot_extensions.h"
#include "shared/flow/move_finder/move_finder_service.h"
#include "shared/flow/players/player_extensions.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

// Draws of 0 to 97 say yes, while 98 and 99 leave a ready booster unused.
constexpr int BoosterUseChance = 98;
constexpr float ManualCooldownAfterSwitchFail = 3.0f;

} // namespace

BotDecisionRule::BotDecisionRule(const SimulationServices& services)
    : ReactiveRule(services, Added(ServerMatcher::WaitingForBotDecision())) {}

void BotDecisionRule::Execute(Entities) {
    // Without a bot the handle is empty, and the Decide methods read the bot's components through
    // it.
    if (GetBotEntity(Context())) Decide();
}

bool BotDecisionRule::WantsBooster() const {
    return CanPlayerUseBooster(GetBotEntity(Context())) && RollPercent(Random()) < BoosterUseChance;
}

float BotDecisionRule::DrawDelay() const {
    return GetBotSwitchMoveDelay(Context(), Random());
}

std::optional<PotentialMoveModel> BotDecisionRule::FindMove(std::optional<PieceColor> avoidedColor) const {
    // The first search leaves the colour out and the second has no limits, so the result is empty
    // only if the unlimited search finds nothing.
    if (avoidedColor) {
        Log().Info("Ignoring {} pieces for bot switch attempt", *avoidedColor);
        if (const auto move = Services().MoveFinder.GetPotentialMove(Context(), std::nullopt, avoidedColor))
            return move;
        Log().Info("Ignoring exclude color because there are no other possible moves!");
    }
    return Services().MoveFinder.GetPotentialMove(Context());
}

void BotDecisionRule::PlanBooster(PieceIndex target, float delay) const {
    CreatePlan(delay).AddBotBooster(GetBotEntity(Context()).booster().Type, target);
    // The cooldown starts now and not at the use, so the thinking time is added: a delay of 4
    // seconds gives 6.5, of which 2.5 remain after the booster.
    AddManualCooldownToBot(Context(), delay + DefaultBoosterUseCooldown);
    Log().Info("Bot will use booster in {} seconds.", delay);
}

void BotDecisionRule::PlanTool(ToolType tool, PieceIndex target, float delay, float cooldown) const {
    CreatePlan(delay).AddBotTool(tool, target);
    AddManualCooldownToBot(Context(), delay + cooldown);
    Log().Info("Bot will use tool in {} seconds.", delay);
}

void BotDecisionRule::PlanSwitch(const PotentialMoveModel& move, float delay) const {
    CreatePlan(delay).AddBotMove(move.SourceIndex, move.DestinationIndex);
    Log().Info("Bot will switch in {} seconds.", delay);
}

void BotDecisionRule::WaitForAMove() const {
    // With no plan made, the end of this cooldown is what raises the flag again.
    Context().isWaitingForBotDecision(false);
    AddManualCooldownToBot(Context(), ManualCooldownAfterSwitchFail);
    Log().Info("Can't find move for bot!");
}

// The entity is not yet a plan that a countdown rule would find: the caller must add the booster,
// tool or move to it.
ServerEntity BotDecisionRule::CreatePlan(float delay) const {
    Context().isWaitingForBotDecision(false);
    const ServerEntity plan = Context().CreateEntity();
    plan.AddDuration(delay);
    plan.AddPlayerOwned(GetCurrentPlayerId(Context()));
    return plan;
}

} // namespace ZQ::Tessaro::SharedSimulation
