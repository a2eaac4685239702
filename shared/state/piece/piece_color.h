#pragma once

#include "platform/core/enumeration.h"

namespace ZQ::Tessaro::Shared {

/// No colour has the value 0, which is what a piece holds before it is given one.
ENUMERATION(PieceColor, Red = 1, Yellow = 2, Blue = 3, Orange = 4, Green = 5, Purple = 6);

} // namespace ZQ::Tessaro::Shared
