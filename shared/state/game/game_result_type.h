#pragma once

#include "platform/core/enumeration.h"

namespace ZQ::Tessaro::Shared {

/// How a game ended.
ENUMERATION(GameResultType, Normal = 0, Surrender = 1, TechnicalWin = 2, ServerError = 3);

/// How a game ended for one player.
ENUMERATION(PlayerGameResultType, None = -1, Lose = 0, Win = 1, Draw = 2);

} // namespace ZQ::Tessaro::Shared
