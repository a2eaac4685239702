#pragma once

#include <optional>

#include "shared/board/simulation/gameplay_controller.h"
#include "shared/state/messages/gameplay_message_queue.h"
#include "shared/state/random/random_service.h"

namespace ZQ::Tessaro::SharedSimulation {

struct MatchTerms;

enum class MatchSide { Authority, Follower };

/// One side of a match, ready to be ticked: a controller with queues and a random service of its own.
class MatchSimulation {
public:
    /// The logger and the tutorial service must outlive the simulation. Throws for a game that cannot be played.
    MatchSimulation(const MatchTerms& terms, MatchSide side, IServerLogger& logger,
                    ITutorialService* tutorialService = nullptr);

    void Send(GameplayMessage message) { _incoming.QueueMessage(std::move(message)); }
    /// Whether all that was sent has entered; one message does in each tick.
    bool HasTakenAll() const { return _incoming.IsEmpty(); }
    void Tick(float deltaTime) { _controller.Execute(deltaTime); }
    std::optional<GameplayMessage> TakeMessage() { return _outgoing.TakeMessage(); }

    const SimulationServices& Services() const { return _controller.Services(); }

private:
    RandomService _random;
    GameplayMessageQueue _incoming;
    GameplayMessageQueue _outgoing;
    GameplayController _controller;
};

} // namespace ZQ::Tessaro::SharedSimulation
