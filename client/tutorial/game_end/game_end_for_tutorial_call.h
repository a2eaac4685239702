#pragma once

#include "client/app/names/event_names.h"
#include "client/net/rest/api_call.h"
#include "shared/state/game/room_definition_model.h"

namespace Game::Tutorial {

struct GameEndForTutorialEvent {
    /// The room that was sent, with the rewards in its `GameEndResult`.
    Reply<RoomDefinitionModel> RoomResponse;
};

/// Reports a game that the client ran by itself, in the tutorial or against the bot.
inline auto GameEndForTutorialApiCall(RoomDefinitionModel room) {
    return CallWithEventHandle(Post("/api/app/game/game-end", std::move(room)), EventNames::GameEndForTutorialResponse,
                               &GameEndForTutorialEvent::RoomResponse);
}

} // namespace Game::Tutorial
