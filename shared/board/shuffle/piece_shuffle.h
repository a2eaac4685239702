#pragma once

#include "shared/state/context/server_context.h"

namespace ZQ::Tessaro::SharedSimulation {

class IRandomService;
class MatchCheckerService;

/// Lets the pieces of a full board trade cells in random pairs, with two counted draws for each pair tried.
/// It avoids the matches that it can foresee, but promises neither a board without one nor a board with a move.
void ShufflePieces(const ServerContext& context, IRandomService& random, const MatchCheckerService& matchChecker);

} // namespace ZQ::Tessaro::SharedSimulation
