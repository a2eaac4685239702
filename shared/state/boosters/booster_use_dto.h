#pragma once

#include <optional>
#include <string>

#include "platform/core/enumeration.h"
#include "platform/core/record.h"
#include "shared/state/boosters/booster_type.h"
#include "shared/state/piece/piece_index.h"

namespace ZQ::Tessaro::Shared {

ENUMERATION(BoosterUsingState, None = 0, Active = 1, Input = 2, Cancel = 3);

/// One use of a booster: an attempt, whose `UsingState` is `Input`, or its result. It also travels over the hub.
struct BoosterUseDto {
    RECORD(BoosterUseDto);
    FIELD(BoosterType, Type);
    FIELD(std::optional<std::string>, PlayerId);
    FIELD(PieceIndex, UsedIndex);
    FIELD(BoosterUsingState, UsingState);
    FIELD(bool, IsSuccess);
};

} // namespace ZQ::Tessaro::Shared
