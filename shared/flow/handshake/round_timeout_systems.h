#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Starts the countdown within which the players must get ready for the next turn. An older one is removed.
ServerEntity StartRoundTimeout(ServerContext& context, float duration, IServerLogger& logger);

/// Announces that countdown, and removes it when the wait is over.
class RoundTimeoutSystems final : public Systems {
public:
    explicit RoundTimeoutSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
