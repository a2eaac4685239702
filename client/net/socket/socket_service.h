/*
 * Declares the socket service, which owns the present hub and the state that outlasts it: the
 * environment table, the matchmaking seed and the message counter. Connect replaces the hub and
 * resets the three flags, which the hub's callbacks and the token methods then change. Replaced
 * hubs stay in the polled list until they have closed.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/framework/locator/base_service.h"
#include "client/net/socket/i_socket_service.h"

namespace Platform::Net {
// A declaration is enough for the shared pointers and signatures below, and keeps the hub client's
// header out of this one.
class HubClient;
struct HubCallbacks;
} // namespace Platform::Net

namespace Game::Network {

class SocketService final : public BaseService, public ISocketService {
public:
    int CustomGameSeed() const override { return _customGameSeed; }
    void SetCustomGameSeed(int seed) override { _customGameSeed = seed; }

    void RegisterEnvironment(EnvironmentWrapper environment) override;
    void SetEnvironment(Environments environment) override;

    void Connect(bool isApplicationResume) override;
    void Disconnect() override;
    void Ping() override;
    bool IsReady() const override { return GetState() == HubState::Connected; }
    void Reconnect(bool isForced) override;
    bool IsOutOfReach() const override { return _isOutOfReach; }
    bool IsServerAway() const override;
    void GiveUpOnToken() override;

    void FindMatch(const MatchMakingRequestDto& request) override;
    void CancelMatch() override;
    void SendGameMessage(GameMessageTag tag, SocketMessageDto message) override;
    void ReceiveSendGameMessage(GameMessageTag tag, SocketMessageDto message) override;
    void ReceiveSendMessage(GameMessageTag tag, SocketMessageDto message) override;
    void SendReadyMessage() override;
    HubState GetState() const override;

private:
    void Initialized() override;

    bool IsLive() const;
    std::string HubUrl(bool isApplicationResume) const;
    Net::HubCallbacks Callbacks(std::string token);
    bool HasNewerToken(const std::string& token) const;
    void OnClosed(const std::string& token);
    void HandleHubMethods(Net::HubClient& hub);
    void PollHubs();

    int _customGameSeed = 0;
    // The Order last given to a game message. Connect does not reset it.
    int _sendingOrder = 0;
    /// The server refused the present hub's token: the next one connects it again.
    bool _awaitsToken = false;
    /// `Disconnect` has closed the present hub.
    bool _isClosedOnRequest = false;
    // Set by an unasked close with no token awaited, or when a token is given up; the next Connect
    // or Disconnect clears it.
    bool _isOutOfReach = false;
    EnvironmentTable _environments;
    // Null until the first Connect. A closed hub stays here, so its last state can still be read.
    std::shared_ptr<Net::HubClient> _hub;
    /// The present hub, after those that it has replaced and that have yet to report their close.
    std::vector<std::shared_ptr<Net::HubClient>> _polledHubs;
};

} // namespace Game::Network
