#pragma once

#include "shared/state/piece/piece_color.h"

namespace ZQ::Tessaro::Shared {

// The colours whose pieces charge the players' boosters.
inline constexpr PieceColor StarterPlayerBoosterColor = PieceColor::Blue;
inline constexpr PieceColor NonStarterPlayerBoosterColor = PieceColor::Red;

} // namespace ZQ::Tessaro::Shared
