#pragma once

#include "platform/core/record.h"
#include "shared/state/wrapping.h"

namespace ZQ::Tessaro::Shared {

/// Gold: a balance, a change to one, or a factor. Nothing stops at 0.
struct EconomyModel {
    RECORD(EconomyModel);
    OUT_OF_LINE_CODEC;
    FIELD(int, Gold);
};

constexpr EconomyModel operator+(EconomyModel a, EconomyModel b) {
    return {Wrapping::Add(a.Gold, b.Gold)};
}

constexpr EconomyModel operator-(EconomyModel a, EconomyModel b) {
    return {Wrapping::Subtract(a.Gold, b.Gold)};
}

constexpr EconomyModel operator*(EconomyModel a, EconomyModel b) {
    return {Wrapping::Multiply(a.Gold, b.Gold)};
}

} // namespace ZQ::Tessaro::Shared
