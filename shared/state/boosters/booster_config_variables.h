#pragma once

namespace ZQ::Tessaro::Shared {

/// The strength of the boosters' effects.
namespace BoosterConfigVariablesContainer {
inline constexpr int ThunderRandomPieceCount = 5;
inline constexpr int MrXPieceCount = 5;
inline constexpr int PaintbrushPieceCount = 5;
inline constexpr int PieceColorAmount = 6;
} // namespace BoosterConfigVariablesContainer

} // namespace ZQ::Tessaro::Shared
