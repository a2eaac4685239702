#pragma once

#include <optional>
#include <string>

#include "platform/core/record.h"

namespace ZQ::Tessaro::Shared {

/// Tells the server the user's current analytics session.
struct UpdateSessionDto {
    RECORD(UpdateSessionDto);
    FIELD(std::optional<std::string>, UserName);
    FIELD(std::optional<std::string>, SessionId);
};

} // namespace ZQ::Tessaro::Shared
