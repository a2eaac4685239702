#pragma once

#include "shared/state/context/server_context.h"

namespace ZQ::Tessaro::SharedSimulation {
inline namespace RoundHelpers {

/// Holds the turn timer for this many seconds more.
void AddDelayToRoundTimer(ServerContext& context, float delay);

/// The seconds for which the turn timer is still held.
float GetRoundTimerDelay(ServerContext& context);

/// From the tick after a turn's start, which winds the timer up, to the turn's end. A hold makes no difference.
bool IsTurnTimerRunning(const ServerContext& context);

} // namespace RoundHelpers
} // namespace ZQ::Tessaro::SharedSimulation
