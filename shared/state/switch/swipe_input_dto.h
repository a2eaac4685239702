#pragma once

#include "platform/core/record.h"
#include "shared/state/hub/base_dto.h"
#include "shared/state/hub/game_message_tag.h"
#include "shared/state/piece/piece_index.h"

namespace ZQ::Tessaro::Shared {

/// A swap asked for by its cells alone.
struct SwipeInputDto : BaseDto {
    RECORD(SwipeInputDto, BaseDto);
    COMPUTED_FIELD(GameMessageTag, Type) { return GameMessageTag::Input; }
    FIELD(PieceIndex, CurrentIndex);
    FIELD(PieceIndex, TargetIndex);
};

} // namespace ZQ::Tessaro::Shared
