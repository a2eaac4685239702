/*
 * Keeps the input service running for the match and clears away the entities it makes. Listening
 * and disposal are separate groups, so that the systems that read touches can be placed between
 * them.
 */
#include "client/match/touches/touch_systems.h"

#include "client/match/simulation/visual_system.h"
#include "client/match/touches/input_service.h"

namespace Game::Gameplay {
namespace {

class ListenInputSystem final : public InitializeSystem {
public:
    explicit ListenInputSystem(const VisualServices& services)
        : InitializeSystem(services), _inputService(services.Engine, services.Input) {}

private:
    void Initialize() override { _inputService.Start(); }
    // Ends the subscriptions, whose handlers would otherwise go on writing into the input context.
    void TearDown() override { _inputService.Stop(); }

    InputService _inputService;
};

class DisposeInputSystem final : public ExecuteSystem {
public:
    using ExecuteSystem::ExecuteSystem;

private:
    void Execute() override {
        for (const InputEntity& touch : Services().Input.GetEntities(InputMatcher::Input())) touch.Destroy();
    }
};

} // namespace

TouchListeningSystems::TouchListeningSystems(const VisualServices& services) {
    Add<ListenInputSystem>(services);
}

TouchDisposalSystems::TouchDisposalSystems(const VisualServices& services) {
    Add<DisposeInputSystem>(services);
}

} // namespace Game::Gameplay
