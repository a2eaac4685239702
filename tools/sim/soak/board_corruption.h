#pragma once

#include "shared/state/context/server_context.h"
#include "tools/sim/players/sim_namespace.h"

namespace GlimoraSim {

class Dice;

/// Changes a full board behind the back of the rules: it moves, repaints or arms a piece.
void CorruptBoard(ServerContext& context, Dice& dice);

} // namespace GlimoraSim
