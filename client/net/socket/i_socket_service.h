#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/locator/i_service.h"
#include "client/framework/network/environments.h"
#include "platform/net/hub/hub_state.h"
#include "shared/state/hub/match_making_dtos.h"
#include "shared/state/hub/socket_message_dto.h"

namespace Game::Network {

using Net::HubState;

/// The real-time link to the game server. What the hub sends arrives as the events of socket_events.h.
/// Nothing is queued: what is sent without a connection is logged and dropped.
class ISocketService : public IService {
public:
    /// The seed that matchmaking asks for; 0 leaves it to the server.
    virtual int CustomGameSeed() const = 0;
    virtual void SetCustomGameSeed(int seed) = 0;

    virtual void RegisterEnvironment(EnvironmentWrapper environment) = 0;
    virtual void SetEnvironment(Environments environment) = 0;

    /// Opens a new connection in place of the last. "SocketConnected" follows, or else "SocketDisconnected".
    virtual void Connect(bool isApplicationResume) = 0;
    /// "SocketDisconnected" follows, unless there was nothing to close.
    virtual void Disconnect() = 0;
    virtual void Ping() = 0;
    virtual bool IsReady() const = 0;
    /// Connects again if the connection has closed, whether forced or not.
    virtual void Reconnect(bool isForced) = 0;
    /// The hub has closed without being asked, and nothing will open it again before the next `Connect`: the server
    /// cannot be reached, or refuses every token that the session can get.
    virtual bool IsOutOfReach() const = 0;
    /// The hub's last connection or attempt found no server at its address: the server has stopped or died, rather
    /// than the way to it failing. While it is so, the server forfeits no match of this client's.
    virtual bool IsServerAway() const = 0;
    /// No new token is coming for the hub whose token was refused: it stays closed.
    virtual void GiveUpOnToken() = 0;

    virtual void FindMatch(const MatchMakingRequestDto& request) = 0;
    virtual void CancelMatch() = 0;

    /// Gives the message the next `Order`, whether or not it can be sent.
    virtual void SendGameMessage(GameMessageTag tag, SocketMessageDto message) = 0;

    /// Each fires the tag's event, as for a message from the hub.
    virtual void ReceiveSendGameMessage(GameMessageTag tag, SocketMessageDto message) = 0;
    virtual void ReceiveSendMessage(GameMessageTag tag, SocketMessageDto message) = 0;

    /// Tells the server that the match is set up here.
    virtual void SendReadyMessage() = 0;
    virtual HubState GetState() const = 0;
};

} // namespace Game::Network
