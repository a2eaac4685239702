#pragma once

#include <optional>

#include "shared/state/snapshot/snapshot_model.h"
#include "tools/sim/players/local_game.h"
#include "tools/sim/players/no_tutorial.h"
#include "tools/sim/replay/replay_file.h"

namespace GlimoraSim {

/// Plays a game one action at a time, through the authority's queues alone.
class Replay {
public:
    /// Throws for a game that cannot be played.
    Replay(const MatchTerms& terms, IServerLogger& logger);

    /// The game as its first turn finds it.
    const SnapshotModel& Start();
    /// The game when all that follows from the action is over, a change of turn included.
    const SnapshotModel& Play(const Action& action);

private:
    void Observe(const GameplayMessage& message);
    const SnapshotModel& SettleAndSnapshot();
    void TickUntil(const std::function<bool()>& isDone, std::string_view failure);

    NoTutorial _tutorial;
    LocalGame _game;
    int _quietTicks = 0;
    std::optional<SnapshotModel> _snapshot;
};

} // namespace GlimoraSim
