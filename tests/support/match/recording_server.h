/*
 * Takes the place of the two network services that a match talks to, the hub socket and the REST
 * service, and keeps what it is handed in public vectors that a test can read afterwards. No reply
 * is ever made, so whatever a match waits for from a server has to come from the test. The
 * remaining overrides do nothing or return a fixed value.
 */
#pragma once

#include <vector>

#include "client/framework/network/i_network_service.h"
#include "client/framework/network/rest_call.h"
#include "client/net/socket/i_socket_service.h"
#include "shared/flow/relay/hub_message.h"

namespace Testing {

/// Keeps what a match sends to the hub, in place of the socket service.
class RecordingHub final : public Game::Network::ISocketService {
public:
    std::vector<ZQ::Tessaro::SharedSimulation::HubMessage> Sent;
    // Drives both IsReady and GetState, so the two cannot disagree. SendGameMessage does not look
    // at it: messages are recorded even while this is false.
    bool IsOpen = true;
    bool IsServerGone = false;

private:
    void SendGameMessage(Game::GameMessageTag tag, Game::SocketMessageDto message) override {
        Sent.push_back({tag, std::move(message.Message)});
    }
    // Goes through SendGameMessage, so the ready signal lands in Sent in its place among the game
    // messages.
    void SendReadyMessage() override { SendGameMessage(Game::GameMessageTag::PlayerReady, {}); }
    bool IsReady() const override { return IsOpen; }
    Game::Network::HubState GetState() const override {
        return IsOpen ? Game::Network::HubState::Connected : Game::Network::HubState::Closed;
    }

    int CustomGameSeed() const override { return 0; }
    void SetCustomGameSeed(int) override {}
    void RegisterEnvironment(Game::EnvironmentWrapper) override {}
    void SetEnvironment(Game::Environments) override {}
    void Connect(bool) override {}
    void Disconnect() override {}
    void Ping() override {}
    void Reconnect(bool) override {}
    bool IsOutOfReach() const override { return false; }
    bool IsServerAway() const override { return IsServerGone; }
    void GiveUpOnToken() override {}
    void FindMatch(const Game::MatchMakingRequestDto&) override {}
    void CancelMatch() override {}
    void ReceiveSendGameMessage(Game::GameMessageTag, Game::SocketMessageDto) override {}
    void ReceiveSendMessage(Game::GameMessageTag, Game::SocketMessageDto) override {}
};

/// Keeps the REST calls, and answers none.
class RecordingRest final : public Game::INetworkService {
public:
    std::vector<Game::RequestBase> Requests;

private:
    // Only the request is kept; the rest of the call is destroyed on return.
    void ApiCall(Game::RestCallBase call) override { Requests.push_back(std::move(call.Request)); }

    void RegisterEnvironment(Game::EnvironmentWrapper) override {}
    void SetEnvironment(Game::Environments) override {}
    void TokenUpdated() override {}
    void AddCustomDefaultHeader(std::string_view, std::string_view) override {}
    void RemoveCustomDefaultHeader(std::string_view) override {}
};

} // namespace Testing
