#pragma once

namespace ZQ::Tessaro::SharedSimulation::GameConstants {

/// Seconds by which the authority's turn outlasts a follower's, so that a move made at the last moment still arrives.
inline constexpr float ServerSideExtraTurnTimer = 2.0f;

/// Each player has one turn in a round.
inline constexpr int TurnsPerRound = 2;

} // namespace ZQ::Tessaro::SharedSimulation::GameConstants
