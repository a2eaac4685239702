#pragma once

// Steps that take a test's match from turn to turn.

#include "shared/state/snapshot/snapshot_model.h"
#include "tests/support/simulation/test_simulation.h"

namespace Testing {

inline const Platform::Guid FirstPlayerId = Platform::Guid::Parse(FirstPlayer);
inline const Platform::Guid SecondPlayerId = Platform::Guid::Parse(SecondPlayer);

/// Lets the turn timer reach 0 in the next tick, and plays that tick.
void RunOutOfTime(TestSimulation& game);

/// Lets an authority's turn run out, declares both players ready, and stops after the tick that starts the next turn.
void StartNextTurn(TestSimulation& game);

/// The same, and then settles.
void PassTurn(TestSimulation& game);

/// Plays a swap that makes a match, to the end of its chain. A follower that is given gets it as the server's relay.
void PlayMove(TestSimulation& game, TestSimulation* follower = nullptr);

/// Sends a request for a snapshot to an authority, and gives the answer.
SnapshotModel RequestSnapshot(TestSimulation& game);

} // namespace Testing
