#pragma once

#include <optional>
#include <string>

#include "platform/core/record.h"

namespace ZQ::Tessaro::Shared {

/// Asks to change the user's profile.
struct UpdateProfileInputDto {
    RECORD(UpdateProfileInputDto);
    FIELD(std::optional<std::string>, Name);
    /// None keeps the avatar.
    FIELD(std::optional<int>, Avatar);
    FIELD(std::optional<std::string>, Picture);
};

} // namespace ZQ::Tessaro::Shared
