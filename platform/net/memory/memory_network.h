#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/net/endpoint/endpoint.h"
#include "platform/net/http/http_client.h"
#include "platform/net/memory/network_conditions.h"
#include "platform/net/socket/socket_client.h"

namespace Platform::Net {

class MemoryConnection;
struct Url;

/// One client's way to servers in the same process, on the given clock. Give each client its own, with the same
/// handlers, and each can be cut off alone. The handlers run inside `Poll` and inside a socket's `Receive`.
class MemoryNetwork final : public IHttpClient, public ISocketClient {
public:
    explicit MemoryNetwork(const IClock& clock);
    /// Drops its sockets, and tells the server.
    ~MemoryNetwork() override;
    MemoryNetwork(const MemoryNetwork&) = delete;
    MemoryNetwork& operator=(const MemoryNetwork&) = delete;

    /// Serves the host and port of a URL such as "http://api.test". A call to any other address finds it unreachable,
    /// and a socket finds nobody listening there.
    void Serve(std::string_view baseUrl, Endpoint endpoint);
    /// From now on nothing listens at the host and port of the URL, as when its server has stopped, or it serves again.
    /// The sockets that are open stay open.
    void StopServing(std::string_view baseUrl, bool isStopped = true);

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

    const Endpoint* FindEndpoint(const Url& url) const;
    IncomingRequest RequestFor(const Url& url) const;
    HttpResult Answer(const HttpRequest& request) const;
    void Advance(Transfer& transfer) const;

    const IClock& _clock;
    std::map<std::string, Endpoint> _endpoints;
    std::set<std::string> _stopped;
    std::vector<std::shared_ptr<Transfer>> _transfers;
    std::vector<std::shared_ptr<MemoryConnection>> _connections;
};

} // namespace Platform::Net
