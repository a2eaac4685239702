/*
 * Gives hub payloads their common members by inheritance; a derived type names `BaseDto` as the
 * second argument of `RECORD`. One with a fixed tag, such as `GameFinishedDto`, sets `MessageTag`
 * in its constructor and again in `AfterRead`.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/guid.h"
#include "platform/core/record.h"
#include "shared/state/game/game_definition_model.h"
#include "shared/state/hub/game_message_tag.h"
#include "shared/state/snapshot/snapshot_model.h"

namespace ZQ::Tessaro::Shared {

/// The members with which many hub payloads begin.
struct BaseDto {
    RECORD(BaseDto);
    FIELD(Platform::Guid, RoomId);
    FIELD(std::int64_t, CurrentTimestamp);
    FIELD(std::int64_t, MessageOrder);
    FIELD(bool, OverrideOrder);
    FIELD(GameMessageTag, MessageTag);
    FIELD(std::optional<GameDefinitionModel>, GameDefinition);
    FIELD(std::optional<SnapshotModel>, Snapshot);
};

} // namespace ZQ::Tessaro::Shared
