#pragma once

#include <optional>
#include <span>
#include <string>

#include "shared/state/context/server_context.h"
#include "shared/state/game/game_definition_model.h"
#include "shared/state/game/game_result_model.h"
#include "shared/state/host/server_logger.h"

namespace ZQ::Tessaro::SharedSimulation {
inline namespace GameExtensions {

/// The terms of the match. Throws before the game is initialised.
const GameDefinitionModel& GetGameDefinition(ServerContext& context);

/// Gives the game its result, unless it has one. Without an override the higher score wins, and equal scores draw.
void FinishGame(ServerContext& context, GameResultType resultType, IServerLogger& logger,
                const std::optional<std::string>& winnerOverrideId = std::nullopt);

GameResultModel GetGameResultModel(std::span<const ServerEntity> players, GameResultType resultType,
                                   const std::optional<std::string>& winnerId);

} // namespace GameExtensions
} // namespace ZQ::Tessaro::SharedSimulation
