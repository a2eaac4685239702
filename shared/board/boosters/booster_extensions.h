#pragma once

#include <string>

#include "shared/state/context/server_context.h"

namespace ZQ::Tessaro::SharedSimulation {
inline namespace BoosterExtensions {

/// Whether the player's bar is full and a move is left, although a booster costs none.
bool CanPlayerUseBooster(const ServerEntity& player);

/// False for an id that is no player's.
bool CanPlayerWithIdUseBooster(const ServerContext& context, const std::string& playerId);

/// Whether the entity is the result of a use that went through.
bool IsSuccessfulBoosterUse(const ServerEntity& result);

/// Makes a use of a booster that BoosterSystems judges in this tick.
ServerEntity CreateBoosterUseAttempt(ServerContext& context, BoosterType type, PieceIndex cell, std::string playerId);

} // namespace BoosterExtensions
} // namespace ZQ::Tessaro::SharedSimulation
