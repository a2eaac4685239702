#pragma once

#include <optional>

#include "platform/core/record.h"
#include "shared/state/game/delay_definitions.h"

namespace ZQ::Tessaro::Shared {

/// The configuration that the client fetches at start-up.
struct ConfigDataDto {
    RECORD(ConfigDataDto);
    FIELD(std::optional<Shared::DelayDefinitions>, DelayDefinitions);
};

} // namespace ZQ::Tessaro::Shared
