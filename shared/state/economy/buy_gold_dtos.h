#pragma once

#include <optional>
#include <string>

#include "platform/core/record.h"
#include "shared/state/economy/economy_model.h"

namespace ZQ::Tessaro::Shared {

/// The debug panel asks to be credited gold or trophies.
struct BuyGoldInputDto {
    RECORD(BuyGoldInputDto);
    FIELD(int, Quantity);
    SECRET_FIELD(std::optional<std::string>, Secret);
};

/// The user's gold afterwards.
struct BuyGoldResponseDto : EconomyModel {
    RECORD(BuyGoldResponseDto, EconomyModel);
};

} // namespace ZQ::Tessaro::Shared
