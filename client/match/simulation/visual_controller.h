#pragma once

#include <memory>

#include "client/match/simulation/visual_services.h"

namespace Game::Gameplay {

class IGameDefinitionService;
class ModeSystems;

/// The match as the player sees it. The driver steps it, and talks to it through two queues of messages.
class VisualController final {
public:
    /// Builds the systems of the game's mode on the loaded scenes. The models are copied; the driver, whose services
    /// the systems use, and the queues must outlive the controller. Throws for a mode that the game does not have.
    VisualController(const IServiceLayer& driver, const IGameDefinitionService& gameDefinitionService,
                     IGameplayMessageQueue& incoming, IGameplayMessageQueue& outgoing,
                     const DelayDefinitions& delayDefinitions, std::function<bool()> hasSuspended);

    // The systems hold on to the controller, so it stays where it is.
    VisualController(const VisualController&) = delete;
    VisualController& operator=(const VisualController&) = delete;
    ~VisualController();

    /// Once, before the first step.
    void Initialize();
    void Execute();
    /// Ends the systems, after which nothing runs. The contexts stay until the controller goes.
    void TearDown();

    const VisualServices& Services() const { return _services; }

private:
    struct MatchState;

    // In this order, so that the systems end before what they refer to.
    std::unique_ptr<MatchState> _state;
    VisualServices _services;
    std::unique_ptr<ModeSystems> _systems;
};

} // namespace Game::Gameplay
