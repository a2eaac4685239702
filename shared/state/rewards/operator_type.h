#pragma once

#include "platform/core/enumeration.h"

namespace ZQ::Tessaro::Shared {

/// How a bonus changes an amount. The values share bits, so compare them with `==` and never mask them.
ENUMERATION(OperatorType, None = 0, Sum = 1, Subtract = 4, Multiply = 12, Divide = 32, PercentAdd = 80);

} // namespace ZQ::Tessaro::Shared
