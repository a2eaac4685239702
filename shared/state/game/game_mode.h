/*
 * Numbers the game modes from 0, except `Tutorial`, which a check for non-negative values would
 * miss.
 */
#pragma once

#include "platform/core/enumeration.h"

namespace ZQ::Tessaro::Shared {

ENUMERATION(GameMode, Tutorial = -1, Classic = 0, Bullseye = 1, SpecialGifts = 2);

} // namespace ZQ::Tessaro::Shared
