#pragma once

#include "server/game_end/cashier.h"
#include "shared/state/game/room_definition_model.h"

namespace LocalServer {

/// The game that a client says it has played against its own bot. Only the room, the game's type, the winner, the
/// scores and the bot are taken from the report, so it can pay nobody but the caller, and no more than a game pays,
/// once.
FinishedGame SinglePlayerGame(const Shared::RoomDefinitionModel& report, const Account& caller, const Catalog& catalog);

} // namespace LocalServer
