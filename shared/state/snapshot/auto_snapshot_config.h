#pragma once

#include "platform/core/record.h"

namespace ZQ::Tessaro::Shared {

/// When the authority sends a snapshot without being asked.
struct AutoSnapshotConfig {
    RECORD(AutoSnapshotConfig);
    FIELD(bool, SendOnMoveCountChange);
    FIELD(bool, SendOnTurnChange);
    FIELD(bool, SendOnBoosterUse);
    FIELD(bool, SendOnToolUse);
};

} // namespace ZQ::Tessaro::Shared
