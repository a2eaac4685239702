#pragma once

#include <vector>

#include "shared/board/simulation/simulation_services.h"

namespace ZQ::Tessaro::SharedSimulation {

/// The colours of a tutorial's rule "ExcludeColors"; other modes exclude none. Throws for a value that is no colour.
std::vector<PieceColor> GetExcludedColors(const GameDefinitionModel& gameDefinition);

/// Throws unless the rules can play a game on these terms.
void RequirePlayableGame(const SimulationServices& services);

} // namespace ZQ::Tessaro::SharedSimulation
