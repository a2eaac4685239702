/*
 * Describes one tool by its identity and kind, with texts for presenting it.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/core/guid.h"
#include "platform/core/record.h"
#include "shared/state/tools/tool_type.h"

namespace ZQ::Tessaro::Shared {

/// A tool as the server defines it.
struct ToolDefinitionModel {
    RECORD(ToolDefinitionModel);
    FIELD(Platform::Guid, Id);
    FIELD(Shared::ToolType, ToolType);
    // This and the two fields below may each be absent, which is distinct from empty, so test
    // before reading.
    FIELD(std::optional<std::string>, Name);
    FIELD(std::optional<std::string>, Description);
    FIELD(std::optional<std::string>, Sprite);
};

} // namespace ZQ::Tessaro::Shared
