#pragma once

#include <string>

#include "platform/core/record.h"

namespace ZQ::Tessaro::Shared {

/// A player's new booster charge.
struct BoosterBarChangeModel {
    RECORD(BoosterBarChangeModel);
    FIELD(int, BoosterBarAmount);
    FIELD(std::string, PlayerId);
};

} // namespace ZQ::Tessaro::Shared
