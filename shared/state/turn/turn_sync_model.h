#pragma once

#include <string>

#include "platform/core/record.h"
#include "shared/state/simulation_namespace.h"

namespace ZQ::Tessaro::SharedSimulation {

/// The turn's state after the server's has overwritten it.
struct TurnSyncModel {
    RECORD(TurnSyncModel);
    FIELD(int, CurrentRound);
    FIELD(std::string, CurrentPlayerId);
    FIELD(bool, IsTurnStarted);
    FIELD(bool, IsTurnFinished);
};

} // namespace ZQ::Tessaro::SharedSimulation
