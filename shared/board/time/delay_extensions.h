#pragma once

// The seconds for which the turn timer is held while the host animates the board.

#include <span>

#include "shared/state/context/server_context.h"

namespace ZQ::Tessaro::SharedSimulation {
inline namespace DelayExtensions {

/// The longest effect in a group, on top of its base delay.
float GetMatchGroupDelay(const MatchGroupModel& group, const DelayDefinitions& delays);

/// The delay of the hammer or booster that made a group, and otherwise 0.
float GetMatchGroupBaseDelay(const MatchGroupModel& group, const DelayDefinitions& delays);

/// The longest fall among pieces that have a FallPath. Throws when there are none.
float GetGravityDelay(std::span<const ServerEntity> fallingPieces, const DelayDefinitions& delays);

} // namespace DelayExtensions
} // namespace ZQ::Tessaro::SharedSimulation
