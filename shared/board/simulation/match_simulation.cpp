/*
 * Seeds the random service from the terms, so two sides given equal terms start from the same
 * seed. The controller is initialized during construction, so a simulation that exists can be
 * ticked at once.
 */
#include "shared/board/simulation/match_simulation.h"

#include "shared/board/simulation/match_terms.h"

namespace ZQ::Tessaro::SharedSimulation {

MatchSimulation::MatchSimulation(const MatchTerms& terms, MatchSide side, IServerLogger& logger,
                                 ITutorialService* tutorialService)
    : _random(terms.GameDefinition.RandomSeed),
      _controller(terms.GameDefinition, logger, terms.Players, _random, terms.Delays, tutorialService, _incoming,
                  _outgoing, side == MatchSide::Authority, AutoSnapshotConfig{}) {
    _controller.Initialize();
}

} // namespace ZQ::Tessaro::SharedSimulation
