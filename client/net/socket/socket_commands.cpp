/*
 * Passes opening and closing on to the socket service; neither command waits for the hub, whose
 * result arrives later as events.
 */
#include "client/net/socket/socket_commands.h"

#include "client/net/socket/i_socket_service.h"

namespace Game::Network {

void ConnectSocketCommand::Execute(const Payload&) {
    GetService<ISocketService>().Connect(false);
    Completed();
}

void DisconnectSocketCommand::Execute(const Payload&) {
    GetService<ISocketService>().Disconnect();
    Completed();
}

} // namespace Game::Network
