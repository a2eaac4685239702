/*
 * Maintains one flag on the context that says whether players may act: set at initialization,
 * cleared when the game starts and set again when it finishes. Other rules read it; the booster
 * message rule, for one, ignores requests while it is set.
 */
#include "shared/board/interaction/interaction_systems.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

class DisableInteractionBeforeGameStartSystem final : public InitializeRule {
public:
    using InitializeRule::InitializeRule;

    void Initialize() override {
        Context().isDisableInteraction(true);
        Log().Info("Disabled interaction before game start.");
    }
};

// Until GameStart is added, the flag stays as the initialization left it.
class EnableInteractionOnGameStartSystem final : public ReactiveRule {
public:
    explicit EnableInteractionOnGameStartSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::GameStart())) {}

private:
    void Execute(Entities) override {
        Context().isDisableInteraction(false);
        Log().Trace("Enabled interaction on game start.");
    }
};

class DisableInteractionOnGameFinishSystem final : public ReactiveRule {
public:
    explicit DisableInteractionOnGameFinishSystem(const SimulationServices& services)
        : ReactiveRule(services, Added(ServerMatcher::GameFinish())) {}

private:
    void Execute(Entities) override {
        Context().isDisableInteraction(true);
        Log().Info("Interaction disabled on game finish.");
    }
};

} // namespace

// The finish rule comes after the start rule, so if both events fall into one run, interaction
// ends up disabled.
InteractionSystems::InteractionSystems(const SimulationServices& services) {
    Add<DisableInteractionBeforeGameStartSystem>(services);
    Add<EnableInteractionOnGameStartSystem>(services);
    Add<DisableInteractionOnGameFinishSystem>(services);
}

} // namespace ZQ::Tessaro::SharedSimulation
