/*
 * Owns what one match needs on the visual side and drives its systems step by step. The
 * constructor builds the state first, fills the services with references into it, and builds the
 * systems from those services. The calls then come as Initialize, any number of Execute, and
 * TearDown, after which Initialize and Execute do nothing.
 */
#include "client/match/simulation/visual_controller.h"

#include "client/game_state/contexts.h"
#include "client/match/board_events/board_event_service.h"
#include "client/match/definition/i_game_definition_service.h"
#include "client/match/simulation/mode_systems.h"
#include "shared/state/context/debug_context.h"

namespace Game::Gameplay {

struct VisualController::MatchState {
    // BoardEvents is built from the members Entities and Delays, not from the parameter that was
    // moved from, so both must stay declared above it.
    MatchState(Engine& engine, GameDefinitionModel gameDefinition, DelayDefinitions delays)
        : GameDefinition(std::move(gameDefinition)),
          Delays(std::move(delays)),
          BoardEvents(engine, Entities->game, Delays) {}

    bool IsTutorial() const { return GameDefinition.GameMode == GameMode::Tutorial; }

    const GameDefinitionModel GameDefinition;
    const DelayDefinitions Delays;
    const std::shared_ptr<Contexts> Entities = std::make_shared<Contexts>();
    BoardEventService BoardEvents;
};

VisualController::VisualController(const IServiceLayer& driver, const IGameDefinitionService& gameDefinitionService,
                                   IGameplayMessageQueue& incoming, IGameplayMessageQueue& outgoing,
                                   const DelayDefinitions& delayDefinitions, std::function<bool()> hasSuspended)
    : _state(std::make_unique<MatchState>(driver.GetOwner().GetEngine(), gameDefinitionService.GameDefinition(),
                                          delayDefinitions)),
      _services{
          .GameDefinition = _state->GameDefinition,
          .Delays = _state->Delays,
          .Engine = driver.GetOwner().GetEngine(),
          .HasSuspended = std::move(hasSuspended),
          .Incoming = incoming,
          .Outgoing = outgoing,
          .Scene = FindMatchScene(driver, _state->IsTutorial() ? "TutorialMode" : "ClassicMode"),
          .Contexts = *_state->Entities,
          .Input = _state->Entities->input,
          .BoardEvents = _state->BoardEvents,
      },
      _systems(std::make_unique<ModeSystems>(_services)) {
    if (!_state->IsTutorial()) DebugContext::SetVisualContexts(_state->Entities);
}

// Defaulted here because the header only declares MatchState and ModeSystems, and unique_ptr needs
// the whole type to delete them.
VisualController::~VisualController() = default;

void VisualController::Initialize() {
    if (_systems) _systems->Initialize();
}

void VisualController::Execute() {
    if (!_systems) return;

    _systems->Execute();
    _systems->Cleanup();
}

void VisualController::TearDown() {
    // Emptying the member first makes a second call return at once. The local destroys the systems
    // on return, while the state and the services still stand.
    const std::unique_ptr<ModeSystems> systems = std::move(_systems);
    if (!systems) return;

    systems->Deactivate();
    systems->TearDown();
    systems->Cleanup();
}

} // namespace Game::Gameplay
