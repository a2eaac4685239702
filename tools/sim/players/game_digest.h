#pragma once

#include <string>

#include "shared/board/simulation/simulation_services.h"
#include "tools/sim/players/sim_namespace.h"

namespace GlimoraSim {

/// What every side of a match must agree on, as lines of text: the draws, the players and the pieces. It leaves out
/// the timers, which never agree. Throws before the first turn, and on a board with a hole.
std::string DigestOfGame(const SimulationServices& game);

/// The same, with the turn, its round, its player and that player's moves.
std::string DigestOfTurn(const SimulationServices& game);

} // namespace GlimoraSim
