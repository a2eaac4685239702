#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Marks for disposal whatever came to match since its previous turn. Listed above the system that makes such
/// entities, it lets them live to the end of the following tick, so that every feature gets to see them.
class MarkForDisposeSystem final : public ReactiveSystem {
public:
    MarkForDisposeSystem(const SimulationServices& services, const Platform::Ecs::Matcher<ServerEntity>& matcher)
        : ReactiveSystem(services.Context, Added(matcher)) {}

private:
    void Execute(Entities entities) override {
        for (const ServerEntity& entity : entities) entity.isMarkedForDispose(true);
    }
};

} // namespace ZQ::Tessaro::SharedSimulation
