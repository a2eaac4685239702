#pragma once

// All that a system of the rules needs: the context, the services, the log, and the four things to derive from.

#include "shared/board/simulation/simulation_services.h"
#include "shared/state/context/server_system.h"
#include "shared/state/host/server_logger.h"
#include "shared/state/messages/gameplay_message_extensions.h"
#include "shared/state/messages/incoming_message_system.h"

namespace ZQ::Tessaro::SharedSimulation {

/// A system that knows the services of its match.
template <class TSystem>
class Rule : public TSystem {
public:
    explicit Rule(const SimulationServices& services) : TSystem(services.Context), _services(services) {}

    Rule(const SimulationServices& services, const Platform::Ecs::Trigger<ServerEntity>& trigger)
        : TSystem(services.Context, trigger), _services(services) {}

protected:
    const SimulationServices& Services() const { return _services; }
    IServerLogger& Log() const { return _services.Logger; }
    IRandomService& Random() const { return _services.Random; }

    /// Raises a message, which leaves at the start of the next tick.
    template <GameplayMessageType Kind>
    void Raise(PayloadOf<Kind> payload) const {
        CreateOutgoingMessageEntity<Kind>(_services.Context, std::move(payload));
    }

    template <GameplayMessageType Kind>
    void Raise() const {
        CreateOutgoingMessageEntity<Kind>(_services.Context);
    }

private:
    const SimulationServices& _services;
};

/// Runs once, before the first tick.
using InitializeRule = Rule<InitializeSystem>;

/// Runs in every tick.
using ExecuteRule = Rule<ExecuteSystem>;

/// Runs on the entities for which its trigger fired since its previous turn.
using ReactiveRule = Rule<ReactiveSystem>;

/// Runs in the tick in which a message of its kind comes in.
template <GameplayMessageType Kind>
using MessageRule = Rule<IncomingMessageSystem<Kind>>;

} // namespace ZQ::Tessaro::SharedSimulation
