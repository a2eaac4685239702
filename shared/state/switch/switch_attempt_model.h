#pragma once

#include <optional>
#include <string>

#include "platform/core/record.h"
#include "shared/state/piece/piece_index.h"
#include "shared/state/simulation_namespace.h"

namespace ZQ::Tessaro::SharedSimulation {

/// A player asks to swap two pieces. It also travels over the hub.
struct SwitchAttemptModel {
    RECORD(SwitchAttemptModel);
    FIELD(std::optional<std::string>, PlayerId);
    FIELD(PieceIndex, SourceIndex);
    FIELD(PieceIndex, DestinationIndex);
};

} // namespace ZQ::Tessaro::SharedSimulation
