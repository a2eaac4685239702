/*
 * Republishes the game result from the reply's room as a socket message.
 */
#include "client/tutorial/game_end/game_end_for_tutorial_command.h"

#include "client/net/socket/socket_events.h"
#include "client/tutorial/game_end/game_end_for_tutorial_call.h"

namespace Game::Tutorial {

void GameEndForTutorialCommand::Execute(const Payload& event) {
    if (const RoomDefinitionModel* room = DataOf(event.As<GameEndForTutorialEvent>().RoomResponse)) {
        // A room without a result still fires the event, with an empty AnyJson.
        const AnyJson result = room->GameEndResult ? AnyJson(*room->GameEndResult) : AnyJson();
        Fire(EventNames::SocketGameEndResult, Network::SocketGameEndResultEvent{Network::SinglePlayerMessage(result)});
    }
    // Outside the condition, so the command also ends when the reply has no data.
    Completed();
}

} // namespace Game::Tutorial
