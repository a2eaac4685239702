/*
 * Reads and extends the turn timer's hold, kept as a Delay on the round entity.
 */
#include "shared/flow/rounds/round_helpers.h"

namespace ZQ::Tessaro::SharedSimulation {
inline namespace RoundHelpers {

void AddDelayToRoundTimer(ServerContext& context, float delay) {
    // Holds add up: 0.5 seconds left and 1.5 more make 2. A missing Delay counts as 0.
    context.roundEntity().ReplaceDelay(GetRoundTimerDelay(context) + delay);
}

float GetRoundTimerDelay(ServerContext& context) {
    const ServerEntity round = context.roundEntity();
    return round.hasDelay() ? round.delay().Value : 0.0f;
}

bool IsTurnTimerRunning(const ServerContext& context) {
    const ServerEntity round = context.roundEntity();
    return round.isTurnStarted() && round.hasRemainingTime() && !round.isPause();
}

} // namespace RoundHelpers
} // namespace ZQ::Tessaro::SharedSimulation
