#pragma once

#include "platform/core/guid.h"
#include "platform/core/record.h"
#include "shared/state/simulation_namespace.h"

namespace ZQ::Tessaro::SharedSimulation {

/// A player declares itself ready for the next turn.
struct PlayerReadyForTurnModel {
    RECORD(PlayerReadyForTurnModel);
    FIELD(Platform::Guid, PlayerId);
};

} // namespace ZQ::Tessaro::SharedSimulation
