#pragma once

#include "platform/core/guid.h"
#include "platform/core/record.h"
#include "shared/state/tools/tool_type.h"

namespace ZQ::Tessaro::Shared {

/// A tool that a user owns.
struct UserToolModel {
    RECORD(UserToolModel);
    OUT_OF_LINE_CODEC;
    FIELD(Platform::Guid, ToolId);
    FIELD(Shared::ToolType, ToolType);
    FIELD(int, Quantity);
};

/// A tool that a player took into a match.
struct PlayerToolModel : UserToolModel {
    RECORD(PlayerToolModel, UserToolModel);
    OUT_OF_LINE_CODEC;
    FIELD(bool, IsUsed);
};

} // namespace ZQ::Tessaro::Shared
