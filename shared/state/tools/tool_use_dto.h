#pragma once

#include <optional>
#include <string>

#include "platform/core/enumeration.h"
#include "platform/core/record.h"
#include "shared/state/hub/base_dto.h"
#include "shared/state/piece/piece_index.h"
#include "shared/state/tools/tool_type.h"

namespace ZQ::Tessaro::Shared {

ENUMERATION(ToolUsingState, None = 0, Active = 1, Input = 2, Cancel = 3);

/// One use of a tool: an attempt, whose `OnUsingState` is `Input`, or its result. It also travels over the hub.
struct ToolUseDto : BaseDto {
    RECORD(ToolUseDto, BaseDto);
    FIELD(std::optional<std::string>, PlayerId);
    FIELD(int, ToolId);
    FIELD(Shared::ToolType, ToolType);
    /// The hammer's target.
    FIELD(Shared::PieceIndex, PieceIndex);
    FIELD(ToolUsingState, OnUsingState);
    FIELD(bool, IsSuccess);
};

} // namespace ZQ::Tessaro::Shared
