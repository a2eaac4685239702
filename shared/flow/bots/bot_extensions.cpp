/*
 * Answers the questions that the bot's rules share, draws its chances and thinking time, and
 * restarts its decision cooldown.
 */
#include "shared/flow/bots/bot_extensions.h"

#include "shared/state/random/random_service.h"

namespace ZQ::Tessaro::SharedSimulation {
inline namespace BotExtensions {

ServerEntity GetBotEntity(const ServerContext& context) {
    return context.GetGroup(ServerMatcher::Bot()).GetSingleEntity();
}

bool IsBotsTurn(const ServerContext& context) {
    return context.currentPlayerEntity().isBot();
}

bool IsBotWaitingForDelayedMove(const ServerContext& context) {
    return !context.GetGroup(PlannedBotAction).IsEmpty();
}

int RollPercent(IRandomService& random) {
    constexpr int Percent = 100;
    return random.GetGenericRandomInt(0, Percent);
}

float GetBotSwitchMoveDelay(const ServerContext& context, IRandomService& random) {
    const BotDelayDefinitionsComponent& delays = context.botDelayDefinitions();
    float delay = random.GetGenericRandomFloat(delays.MinDelay, delays.MaxDelay);
    // No move yet in this turn means a longer pause. A draw of 4 seconds with extras of 2.5 and
    // 1.35 gives 7.85 in round 1, 6.5 for the opening move of a later round, and 4 for further
    // moves.
    if (GetBotEntity(context).movesInTurn().Moves.empty()) {
        delay += delays.FirstMoveDelay;
        if (context.round().CurrentRound == 1) delay += delays.FirstRoundDelay;
    }
    return delay;
}

void AddManualCooldownToBot(ServerContext& context, float cooldown) {
    // Lowering the flag first discards the old cooldown with its duration, so AddDuration below
    // meets an entity that has none.
    context.isBotDecisionCooldown(false);
    context.isBotDecisionCooldown(true);
    context.botDecisionCooldownEntity().AddDuration(cooldown);
}

} // namespace BotExtensions
} // namespace ZQ::Tessaro::SharedSimulation
