#pragma once

#include "platform/core/guid.h"
#include "platform/core/record.h"
#include "shared/state/tools/tool_type.h"

namespace ZQ::Tessaro::Shared {

/// A tool that a user owns.
struct UserToolModel {
    RECORD(UserToolModel);
    FIELD(Platform::Guid, ToolId);
    FIELD(Shared::ToolType, ToolType);
    FIELD(int, Quantity);
};

/// A tool that a player took into a match.
struct PlayerToolModel : UserToolModel {
    RECORD(PlayerToolModel, UserToolModel);
    FIELD(bool, IsUsed);
};

} // namespace ZQ::Tessaro::Shared
