#pragma once

#include "client/net/connection_modules.h"
#include "platform/net/memory/memory_network.h"

namespace Testing {

/// One client's network in memory. Cutting it also takes the client's reachability away, as a lost signal would.
class MemoryLink final : private Platform::Net::IReachability {
public:
    static constexpr std::string_view ApiUrl = "http://api.test";
    static constexpr std::string_view HubUrl = "http://hub.test";

    explicit MemoryLink(const Platform::IClock& clock);

    void ProvideTo(Platform::Engine::Engine& engine);

    /// From now on every call whose URL holds the text, and by default every call, gets this reply in place of the
    /// server's. The server still does its work. `Conditions().AlterResult = {}` ends it.
    void AnswerWith(int status, std::string body, std::string urlPart = {});

    /// Sends the client a game message as the hub would, whatever the payload's JSON.
    void InjectGameMessage(int tag, std::string_view payloadJson);

    Platform::Net::NetworkConditions& Conditions() { return Network.Conditions; }

    /// Stops the server, or starts it again: its connections drop and nothing listens at its addresses meanwhile. The
    /// client's reachability stays.
    void TakeServerAway(bool isAway) {
        for (const std::string_view url : {ApiUrl, HubUrl}) Network.StopServing(url, isAway);
        if (isAway) Network.DropSockets();
    }

    Platform::Net::MemoryNetwork Network;
    /// Names the two addresses above. Change it before the client starts.
    Game::ClientSettings Settings;
    /// What the client finds while the network is not cut.
    Platform::Net::NetworkReachability Reachability = Platform::Net::NetworkReachability::ReachableViaLocalAreaNetwork;

private:
    std::optional<Platform::Net::NetworkReachability> Check() override;
};

} // namespace Testing
