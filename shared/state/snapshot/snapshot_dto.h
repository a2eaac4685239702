#pragma once

#include "platform/core/record.h"
#include "shared/state/hub/base_dto.h"

namespace ZQ::Tessaro::Shared {

/// Carries a snapshot over the hub, in the inherited `Snapshot`.
struct SnapshotDto : BaseDto {
    RECORD(SnapshotDto, BaseDto);
    OUT_OF_LINE_CODEC;
};

} // namespace ZQ::Tessaro::Shared
