#pragma once

// What the current player can do besides swapping.

#include "tests/support/simulation/test_simulation.h"

namespace Testing {

/// Plays the one tick in which the request comes in.
void UseTool(TestSimulation& game, ToolType tool, PieceIndex cell = {});

/// Plays the one tick in which the request comes in.
void UseBooster(TestSimulation& game, BoosterType booster, PieceIndex cell = {});

/// Fills the current player's booster bar.
void FillBar(TestSimulation& game);

} // namespace Testing
