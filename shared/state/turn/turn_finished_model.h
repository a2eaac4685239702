#pragma once

#include <optional>

#include "platform/core/record.h"
#include "shared/state/simulation_namespace.h"
#include "shared/state/snapshot/snapshot_model.h"
#include "shared/state/turn/turn_finish_type.h"

namespace ZQ::Tessaro::SharedSimulation {

/// The end of a turn, with the state that a follower checks itself against. It also travels over the hub.
struct TurnFinishedModel {
    RECORD(TurnFinishedModel);
    FIELD(std::optional<SnapshotModel>, Snapshot);
    /// The turn count of the turn that ended.
    FIELD(int, FinishedTurn);
    FIELD(TurnFinishType, FinishType);
};

} // namespace ZQ::Tessaro::SharedSimulation
