#pragma once

#include <optional>

#include "platform/core/guid.h"
#include "platform/core/record.h"
#include "shared/state/snapshot/snapshot_model.h"

namespace ZQ::Tessaro::Shared {

/// A snapshot that the authority hands its host to send.
struct SnapshotResponseModel {
    RECORD(SnapshotResponseModel);
    FIELD(bool, IsManual);
    /// The player who asked; none for a snapshot that goes to both.
    FIELD(std::optional<Platform::Guid>, ReceiverId);
    FIELD(Shared::SnapshotModel, SnapshotModel);
};

} // namespace ZQ::Tessaro::Shared
