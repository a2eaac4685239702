#pragma once

#include <functional>
#include <string_view>

#include "platform/net/http/http_handler.h"
#include "platform/net/socket/socket_handler.h"

namespace Platform::Net {

/// What is served at one address. Every network reaches the handlers through it, so none of their exceptions gets out.
struct Endpoint {
    HttpResponse Answer(const IncomingRequest& request) const;
    /// An accepting answer is never null.
    UpgradeAnswer Upgrade(const IncomingRequest& request, std::shared_ptr<ISocket> socket) const;
    /// Runs more of the server's logic; false when it threw.
    bool Guard(const std::function<void()>& work) const;

    /// Both must outlive the network. In place of a missing one, the answer is status 404.
    IHttpHandler* Http = nullptr;
    ISocketHandler* Sockets = nullptr;
    /// Hears the message of every exception from the server's logic.
    std::function<void(std::string_view message)> OnError;
};

} // namespace Platform::Net
