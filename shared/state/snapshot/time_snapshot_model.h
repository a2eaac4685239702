#pragma once

#include <optional>
#include <string>

#include "platform/core/record.h"

namespace ZQ::Tessaro::Shared {

/// The authority's turn timer, in seconds.
struct TimeSnapshotModel {
    RECORD(TimeSnapshotModel);
    FIELD(float, RemainingTime);
    FIELD(float, RemainingDelay);
    /// The authority sends the empty text when it is nobody's turn.
    FIELD(std::optional<std::string>, CurrentPlayerId);
};

} // namespace ZQ::Tessaro::Shared
