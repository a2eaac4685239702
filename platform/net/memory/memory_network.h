#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/net/endpoint/endpoint.h"
#include "platform/net/http/http_client.h"
#include "platform/net/socket/socket_client.h"

namespace Platform::Net {

/// How a `MemoryNetwork` behaves. Any of it may be changed at any time.
struct NetworkConditions {
    /// Requests and new sockets fail at once, and open sockets are dropped.
    bool IsCut = false;
    /// Nothing arrives and nobody is told, so that time-outs run. What was held up arrives afterwards.
    bool IsStalled = false;
    /// The time that each direction takes.
    TimeSpan Delay{};
    /// What the server is told of this client.
    bool IsLoopback = true;

    /// Sees every request that was answered, and may change the result: its status, its body, or to a failure.
    std::function<void(const HttpRequest& request, HttpResult& result)> AlterResult;
    /// Each sees every socket message of its direction and may change it. An emptied message is lost.
    std::function<void(std::string& text)> AlterTextToServer;
    std::function<void(std::string& text)> AlterTextToClient;
};

/// One client's way to servers in the same process, on the given clock. Give each client its own, with the same
/// handlers, and each can be cut off alone. The handlers run inside `Poll` and inside a socket's `Receive`.
class MemoryNetwork final : public IHttpClient, public ISocketClient {
public:
    explicit MemoryNetwork(const IClock& clock);
    /// Drops its sockets, and tells the server.
    ~MemoryNetwork() override;
    MemoryNetwork(const MemoryNetwork&) = delete;
    MemoryNetwork& operator=(const MemoryNetwork&) = delete;

    /// Serves the host and port of a URL such as "http://api.test". Every other address is unreachable.
    void Serve(std::string_view baseUrl, Endpoint endpoint);

    HttpCall Send(HttpRequest request, HttpCallback onResult) override;
    std::unique_ptr<IClientSocket> Connect(std::string_view url) override;
    /// Moves the sockets on too.
    void Poll() override;

    /// Breaks every socket, losing what was on its way. New ones can be made.
    void DropSockets();
    /// Sends the client a message on every open socket, as if the server had.
    void InjectText(const std::string& text);

    NetworkConditions Conditions;

private:
    struct Transfer;
    class Connection;

    const Endpoint* FindEndpoint(std::string_view url) const;
    IncomingRequest Arrival(std::string_view url) const;
    bool HasArrived(TimeSpan sentAt) const;
    std::optional<HttpResult> Advance(Transfer& transfer);

    const IClock& _clock;
    std::map<std::string, Endpoint> _endpoints;
    std::list<Transfer> _transfers;
    std::vector<std::shared_ptr<Connection>> _connections;
};

} // namespace Platform::Net
