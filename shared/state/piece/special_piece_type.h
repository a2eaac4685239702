/*
 * Lists the special forms that a piece can take, with 0 for none.
 */
#pragma once

#include "platform/core/enumeration.h"

namespace ZQ::Tessaro::Shared {

ENUMERATION(SpecialPieceType, None = 0, Propeller = 1, HorizontalRocket = 2, VerticalRocket = 3, Bomb = 4,
            Lightning = 5);

} // namespace ZQ::Tessaro::Shared
