#pragma once

// The end of a single-player game, which no server announces.

#include "client/framework/event/event_layer.h"
#include "client/game_state/gameplay_namespace.h"
#include "platform/core/guid.h"
#include "shared/state/game/game_result_model.h"

namespace Game::Gameplay {

/// Writes the final scores into the players, fires "SocketGameEnd", and reports the game for its rewards.
void EndGameLocally(const IEventLayer& client, const GameResultModel& result);

/// Gives the session the results of a game that the user gives up, which stand until the server's arrive.
void StoreSurrender(const IServiceLayer& client, Guid userId);

} // namespace Game::Gameplay
