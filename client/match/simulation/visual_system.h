#pragma once

// All that a visual system needs: the contexts, the services, the named events, and the six things to derive from.

#include "client/app/game_namespace.h"
#include "client/app/names/event_names.h"
#include "client/framework/event/event_layer.h"
#include "client/game_state/contexts.h"
#include "client/match/board_events/board_event_service.h"
#include "client/match/simulation/visual_services.h"
#include "client/match/turns/turn_queries.h"
#include "platform/ecs/reactive_system.h"
#include "shared/state/messages/gameplay_message_extensions.h"
#include "shared/state/messages/incoming_message_system.h"

namespace Game::Gameplay {

using Ecs::Systems;

/// A system that knows the services of its match. Its subscriptions, tweens and waits end with the match.
template <class TSystem>
class VisualSystem : public TSystem, public EventLayer {
public:
    explicit VisualSystem(const VisualServices& services)
        : TSystem(services.Contexts.game), EventLayer(services.Engine), _services(services) {}

    VisualSystem(const VisualServices& services, const Ecs::Trigger<GameEntity>& trigger)
        : TSystem(services.Contexts.game, trigger), EventLayer(services.Engine), _services(services) {}

    VisualSystem(const VisualServices& services, const Ecs::Trigger<InputEntity>& trigger)
        : TSystem(services.Input, trigger), EventLayer(services.Engine), _services(services) {}

protected:
    // Inside a system these names would otherwise mean the framework's classes below this one.
    using InitializeSystem = VisualSystem;
    using ExecuteSystem = VisualSystem;
    using ReactiveSystem = VisualSystem;

    /// The game's context, also in a system that reacts to touches.
    GameContext& Context() const { return _services.Contexts.game; }
    const VisualServices& Services() const { return _services; }
    BoardEventService& BoardEvents() const { return _services.BoardEvents; }

    /// Raises a message for the rules, which leaves at the start of the next step.
    template <GameplayMessageType Kind>
    void Raise(PayloadOf<Kind> payload) const {
        CreateOutgoingMessageEntity<Kind>(Context(), std::move(payload));
    }

private:
    const VisualServices& _services;
};

/// Runs once, before the first step. It is also the base of a system that only subscribes to named events.
using InitializeSystem = VisualSystem<Ecs::InitializeSystem<GameContext>>;

/// Runs in every step.
using ExecuteSystem = VisualSystem<Ecs::ExecuteSystem<GameContext>>;

/// Runs on the entities for which its trigger fired since its previous turn.
using ReactiveSystem = VisualSystem<Ecs::ReactiveSystem<GameContext>>;

/// The same for touches.
using InputReactiveSystem = VisualSystem<Ecs::ReactiveSystem<InputContext>>;

/// Runs in the step in which a message of its kind comes in from the rules.
template <GameplayMessageType Kind>
using BaseIncomingMessageReactiveSystem = VisualSystem<IncomingMessageSystem<Kind, GameContext>>;

/// Runs in the step after a board event of its kind became active.
class BaseProcessBoardEventSystem : public ReactiveSystem {
public:
    BaseProcessBoardEventSystem(const VisualServices& services, BoardEventType eventType)
        : ReactiveSystem(services, Added(GameMatcher::Active())), _eventType(eventType) {}

private:
    /// For a system that plays only some events of its kind.
    virtual bool BoardEventFilter(GameEntity /*boardEvent*/) { return true; }
    virtual void ProcessBoardEvent(GameEntity boardEvent) = 0;

    bool Filter(GameEntity entity) final;
    void Execute(Entities entities) final;

    BoardEventType _eventType;
};

} // namespace Game::Gameplay

// Nearly every system of the match derives from these two: their code is made once, in visual_system.cpp.
extern template class Platform::Ecs::ReactiveSystem<Game::Gameplay::GameContext>;
extern template class Platform::Ecs::ReactiveSystem<Game::Gameplay::InputContext>;
