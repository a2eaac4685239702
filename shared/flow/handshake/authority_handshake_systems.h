#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// The authority between two turns: it waits until every player is ready, changes the turn, and starts it after a
/// pause. A player who keeps it waiting too long loses.
class AuthorityHandshakeSystems final : public Systems {
public:
    explicit AuthorityHandshakeSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation
