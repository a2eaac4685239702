/*
 * Numbers the boosters, with zero standing for none of them.
 */
#pragma once

#include "platform/core/enumeration.h"

namespace ZQ::Tessaro::Shared {

ENUMERATION(BoosterType, None = 0, Thunder = 1, MrX = 2, PaintBrush = 3, Salvo = 4);

} // namespace ZQ::Tessaro::Shared
