#pragma once

#include <optional>
#include <string>

#include "platform/core/enumeration.h"
#include "platform/core/guid.h"
#include "platform/core/record.h"
#include "shared/state/boosters/booster_type.h"
#include "shared/state/boosters/rarity_type.h"

namespace ZQ::Tessaro::Shared {

/// How a booster is set off.
ENUMERATION(ExecuteType, None = 0, Instant = 1, UserInput = 2, UserDoubleInput = 3);

/// The area that a booster picks. On the wire `All` and `TShape` are the same number.
ENUMERATION(PickType, None = 0, Row = 1, Column = 2, Square = 3, Cross = 4, TShape = 5, Random = 7, All = 5);

ENUMERATION(PriceType, Time = 0, Gold = 1, Trophy = 2, HardCurrency = 3);

/// A booster as the server defines it.
struct BoosterModel {
    RECORD(BoosterModel);
    FIELD(Platform::Guid, Id);
    FIELD(Shared::BoosterType, BoosterType);
    FIELD(std::optional<std::string>, Name);
    FIELD(std::optional<std::string>, Description);
    FIELD(std::optional<std::string>, ToolTip);
    FIELD(std::optional<std::string>, Icon);
    FIELD(Shared::PriceType, PriceType);
    FIELD(int, Price);
    FIELD(bool, RenewableOverTime);
    FIELD(int, RenewableTime);
    FIELD(Shared::RarityType, RarityType);
    FIELD(Shared::ExecuteType, ExecuteType);
    FIELD(Shared::PickType, PickType);
    FIELD(int, Charge);
    FIELD(std::optional<std::string>, Animation);
};

} // namespace ZQ::Tessaro::Shared
