#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/endpoint/endpoint.h"

namespace Testing {

/// A server that records what reaches it, and answers as the test says.
class ScriptedServer final : public Platform::Net::IHttpHandler, public Platform::Net::ISocketHandler {
public:
    /// One accepted socket.
    struct Peer final : Platform::Net::ISocketReceiver {
        void OnText(std::string_view text) override;
        void OnClosed() override { ++CloseCount; }

        std::shared_ptr<Platform::Net::ISocket> Socket;
        std::function<void(Peer&, std::string_view)> React;
        std::vector<std::string> Texts;
        int CloseCount = 0;
    };

    Platform::Net::Endpoint Endpoint();

    Platform::Net::HttpResponse Answer(const Platform::Net::IncomingRequest& request) override;
    Platform::Net::UpgradeAnswer Upgrade(const Platform::Net::IncomingRequest& request,
                                         std::shared_ptr<Platform::Net::ISocket> socket) override;

    /// Without it, a request is answered with its own body.
    std::function<Platform::Net::HttpResponse(const Platform::Net::IncomingRequest&)> OnRequest;
    /// For the sockets accepted from now on.
    std::function<void(Peer&, std::string_view)> OnText;
    /// Sent from inside the upgrade.
    std::string Greeting;
    /// Upgrades are refused with status 401.
    bool Refuses = false;
    /// When set, says which upgrades are refused so.
    std::function<bool(const Platform::Net::IncomingRequest&)> RefusesUpgrade;

    /// Upgrades too.
    std::vector<Platform::Net::IncomingRequest> Requests;
    std::vector<std::shared_ptr<Peer>> Peers;
    std::vector<std::string> Errors;
};

} // namespace Testing
