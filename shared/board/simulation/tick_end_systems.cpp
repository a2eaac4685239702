/*
 * Closes a tick in two steps: entities marked for disposal are destroyed, and then the host's
 * callback is run.
 */
#include "shared/board/simulation/tick_end_systems.h"

#include "shared/board/simulation/gameplay_controller_interface.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

/// Until this runs, a marked entity keeps its components, and later features still see it.
class DisposeMarkedEntitiesSystem final : public ReactiveRule {
public:
    explicit DisposeMarkedEntitiesSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::Dispose())) {}

private:
    void Execute(Entities entities) override {
        for (const ServerEntity& entity : entities) entity.Destroy();
    }
};

class FlagFinishedLoopSystem final : public ExecuteRule {
public:
    using ExecuteRule::ExecuteRule;

private:
    void Execute() override {
        // The host may have set no callback; an empty one is skipped.
        if (const auto& callback = Services().Controller.OnFlagFinishedLoopDelegate()) callback();
    }
};

} // namespace

TickEndSystems::TickEndSystems(const SimulationServices& services) {
    // The host is told only after the marked entities are gone, so its callback does not meet
    // them.
    Add<DisposeMarkedEntitiesSystem>(services);
    Add<FlagFinishedLoopSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
