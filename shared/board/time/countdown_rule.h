#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Whether this is a countdown that has reached 0.
inline bool HasRunOut(const ServerEntity& countdown) {
    return countdown.hasRemainingTime() && countdown.remainingTime().Value <= 0;
}

/// Runs in the tick in which a countdown that has the given component reaches 0.
class CountdownRule : public ReactiveRule {
public:
    CountdownRule(const SimulationServices& services, Platform::Ecs::ComponentMatcher<ServerEntity> kind)
        : ReactiveRule(services, Added(ServerMatcher::AllOf(kind, ServerMatcher::RemainingTime()))) {}

protected:
    bool Filter(ServerEntity countdown) override { return HasRunOut(countdown); }
};

} // namespace ZQ::Tessaro::SharedSimulation
