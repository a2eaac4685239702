#pragma once

#include <functional>

#include "shared/board/simulation/match_simulation.h"
#include "tools/sim/players/sim_namespace.h"

namespace GlimoraSim {

/// Whether a message only tells the time.
bool IsFromTimer(const GameplayMessage& message);

/// A game without followers, as a client plays it alone: it is started at once, and no turn waits for anybody.
class LocalGame {
public:
    LocalGame(const MatchTerms& terms, IServerLogger& logger, ITutorialService* tutorialService = nullptr);

    void Send(GameplayMessage message) { _authority.Send(std::move(message)); }
    /// One tick of `AuthorityStep`.
    void Tick();

    bool IsOver() const { return _isOver; }
    const SimulationServices& Services() const { return _authority.Services(); }

    /// Sees every message of the authority.
    std::function<void(const GameplayMessage&)> OnMessage;

private:
    MatchSimulation _authority;
    bool _isOver = false;
};

} // namespace GlimoraSim
