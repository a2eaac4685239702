#pragma once

// Whether the board shows what the rules hold. The two are meant to agree whenever nothing is playing.

#include <string>
#include <vector>

#include "client/game_state/gameplay_namespace.h"
#include "platform/engine/device/log.h"
#include "shared/state/snapshot/snapshot_model.h"

namespace ZQ::Tessaro::SharedSimulation {
class ServerContext;
}

namespace Game::Gameplay {

class GameContext;

/// These two work at any moment of a match: in the middle of a chain some cells are empty.
SnapshotModel GetGameplaySnapshot(ServerContext& context);
SnapshotModel GetVisualSnapshot(GameContext& context);

/// A line for each piece, turn, round, score and move count that differs.
std::vector<std::string> FindDifferences(const SnapshotModel& gameplay, const SnapshotModel& visual);

/// Compares the two sides that `DebugContext` holds. While either is missing it does nothing.
void LogStateComparison(EngineLog& log);

} // namespace Game::Gameplay
