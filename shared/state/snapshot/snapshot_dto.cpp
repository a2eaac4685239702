/*
 * Defines the codec that the hub's snapshot carrier declares out of line.
 */
#include "shared/state/snapshot/snapshot_dto.h"

#include "platform/core/json.h"

namespace ZQ::Tessaro::Shared {

DEFINE_OUT_OF_LINE_CODEC(SnapshotDto);

} // namespace ZQ::Tessaro::Shared
