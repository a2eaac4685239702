#pragma once

#include "platform/core/enumeration.h"
#include "shared/state/simulation_namespace.h"

namespace ZQ::Tessaro::SharedSimulation {

/// What ran out.
ENUMERATION(TurnFinishType, Time = 0, Move = 1);

} // namespace ZQ::Tessaro::SharedSimulation
