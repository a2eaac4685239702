/*
 * Stands in for a network inside one process, joining HTTP calls and sockets to endpoints found by
 * the authority of their URL. `Send` only queues a transfer, and `Poll` carries it through two
 * journeys, the request's and the reply's, each subject to `Conditions`. Sockets become shared
 * `MemoryConnection` objects, held both by the client's end and by the network until they are
 * over. They move on in `Poll` and also whenever the client receives.
 */
#include "platform/net/memory/memory_network.h"

#include "platform/net/memory/memory_connection.h"
#include "platform/net/url/url.h"

namespace Platform::Net {
namespace {

class ClientEnd final : public IClientSocket {
public:
    explicit ClientEnd(std::shared_ptr<MemoryConnection> connection) : _connection(std::move(connection)) {}
    // Giving up the socket closes it, so the server hears of it even without a call of `Close`.
    // After an earlier close, this one is ignored.
    ~ClientEnd() override { Close(); }

    void Send(std::string text) override { _connection->SendToServer(SocketText{std::move(text)}); }
    void Close() override { _connection->SendToServer(SocketClosed{}); }

    std::optional<SocketEvent> Receive() override {
        _connection->Advance();
        return _connection->Take();
    }

private:
    std::shared_ptr<MemoryConnection> _connection;
};

} // namespace

// `Result` is empty while the request is on its way. Once filled, it waits from `AnsweredAt` until
// the reply has arrived.
struct MemoryNetwork::Transfer {
    HttpRequest Request;
    HttpCall::Completion Completion;
    TimeSpan StartedAt;
    std::optional<HttpResult> Result;
    TimeSpan AnsweredAt{};
};

MemoryNetwork::MemoryNetwork(const IClock& clock) : _clock(clock) {}

MemoryNetwork::~MemoryNetwork() {
    DropSockets();
    // Dropping tells the clients, and this tells the servers' receivers while the clock and the
    // conditions can still be used. Afterwards the connections are over, so a client's end may
    // outlive the network.
    for (const auto& connection : _connections) connection->Advance();
}

void MemoryNetwork::Serve(std::string_view baseUrl, Endpoint endpoint) {
    const auto url = Url::TryParse(baseUrl);
    if (!url) throw std::invalid_argument(fmt::format("\"{}\" is no base URL.", WithoutQuery(baseUrl)));
    // Only the authority counts, not the path. Serving it again replaces the endpoint and undoes
    // `StopServing`.
    _endpoints.insert_or_assign(url->Authority(), std::move(endpoint));
    _stopped.erase(url->Authority());
}

HttpCall MemoryNetwork::Send(HttpRequest request, HttpCallback onResult) {
    HttpCall call(std::move(onResult));
    _transfers.push_back(
        std::make_shared<Transfer>(Transfer{std::move(request), HttpCall::Completion(call), _clock.Elapsed()}));
    return call;
}

std::unique_ptr<IClientSocket> MemoryNetwork::Connect(std::string_view address) {
    const auto url = Url::TryParse(address);
    const auto* endpoint = url ? FindEndpoint(*url) : nullptr;
    // A bad or unserved address still gives a socket, and the client learns of the failure from
    // `Receive`. The empty endpoint is not called, since `Drop` discards the opening. A connection
    // holds its own copy of the endpoint, so stopping or replacing it later leaves open sockets
    // alone.
    auto connection = std::make_shared<MemoryConnection>(_clock, Conditions, endpoint ? *endpoint : Endpoint{},
                                                         RequestFor(url.value_or(Url{})));
    if (!endpoint) connection->Drop(SocketClosed::NobodyListens());
    _connections.push_back(connection);
    return std::make_unique<ClientEnd>(std::move(connection));
}

// Both loops run over copies, since handlers and callbacks may use the network.
void MemoryNetwork::Poll() {
    for (const auto& connection : std::vector(_connections)) connection->Advance();
    // Removal waits until the loop is done. A connection opened by a handler during the loop is
    // advanced in the next `Poll`, or earlier by its client.
    std::erase_if(_connections, [](const auto& connection) { return connection->IsOver(); });

    for (const auto& transfer : std::vector(_transfers)) Advance(*transfer);
    std::erase_if(_transfers, [](const auto& transfer) { return !transfer->Completion.IsAwaited(); });
}

void MemoryNetwork::StopServing(std::string_view baseUrl, bool isStopped) {
    const auto url = Url::TryParse(baseUrl);
    if (!url) throw std::invalid_argument(fmt::format("\"{}\" is no base URL.", WithoutQuery(baseUrl)));
    if (isStopped) {
        _stopped.insert(url->Authority());
    } else {
        _stopped.erase(url->Authority());
    }
}

void MemoryNetwork::DropSockets() {
    for (const auto& connection : _connections) connection->Drop("The connection was reset.");
}

void MemoryNetwork::InjectText(const std::string& text) {
    for (const auto& connection : _connections) {
        // The text takes the usual way to the client, so delay and alteration apply to it too.
        if (connection->IsAccepted()) connection->SendToClient(SocketText{text});
    }
}

const Endpoint* MemoryNetwork::FindEndpoint(const Url& url) const {
    const auto found = _endpoints.find(url.Authority());
    return found == _endpoints.end() || _stopped.contains(url.Authority()) ? nullptr : &found->second;
}

IncomingRequest MemoryNetwork::RequestFor(const Url& url) const {
    IncomingRequest request{.Headers = {{"Host", url.Authority()}},
                            .IsFromLoopback = Conditions.IsLoopback,
                            .PeerAddress = Conditions.IsLoopback ? "127.0.0.1" : Conditions.Address,
                            .IsSecure = url.IsSecure};
    request.SetTarget(url.Target);
    return request;
}

HttpResult MemoryNetwork::Answer(const HttpRequest& request) const {
    // `value` throws for an address that cannot be parsed. `Advance` has turned away malformed
    // requests before it calls this.
    const auto url = Url::TryParse(request.Url).value();
    const auto* endpoint = FindEndpoint(url);
    if (!endpoint) return HttpResult::Failed(HttpFailure::Unreachable);

    auto incoming = RequestFor(url);
    incoming.Method = request.Method;
    // Set after `RequestFor`, so a Host header of the request replaces the one made from the URL.
    for (const auto& [name, value] : request.Headers) incoming.Headers.Set(name, value);
    if (request.HasBody()) incoming.Body = request.Body;

    HttpResult result{.Response = endpoint->Answer(incoming)};
    if (Conditions.AlterResult) Conditions.AlterResult(request, result);
    // Measured after `AlterResult`, so an altered body counts as well. With a limit of 100 bytes,
    // a body of 100 passes and one of 101 fails.
    return result.Response.Body.size() > request.MaxReplySize ? HttpResult::Failed(HttpFailure::TooLarge) : result;
}

// Suppose that `HasArrived` holds from 50 ms on, and a request starts at 0. A poll at 60 asks the
// endpoint, one at 100 finds the reply only 40 ms old, and one at 110 completes the call. With a
// timeout of 100 ms, the poll at 100 would have ended it instead.
void MemoryNetwork::Advance(Transfer& transfer) const {
    const auto& completion = transfer.Completion;
    const auto fail = [&](HttpFailure failure) { completion.Complete(HttpResult::Failed(failure)); };
    if (!completion.IsAwaited()) return;
    if (!transfer.Request.IsWellFormed()) return fail(HttpFailure::Malformed);
    // A cut before the endpoint has answered looks like an unreachable server, and one after it
    // like a broken connection.
    if (Conditions.IsCut) return fail(transfer.Result ? HttpFailure::Broken : HttpFailure::Unreachable);

    const auto now = _clock.Elapsed();
    if (!transfer.Result && Conditions.HasArrived(now - transfer.StartedAt)) {
        // Keeping the result makes sure that the endpoint is asked once. It has then done its
        // work, even if the call times out before the reply arrives.
        transfer.Result = Answer(transfer.Request);
        transfer.AnsweredAt = now;
    }
    // Tested before the timeout, so a reply that has arrived wins even when a late poll finds both
    // due.
    if (transfer.Result && Conditions.HasArrived(now - transfer.AnsweredAt)) {
        completion.Complete(std::move(*transfer.Result));
    } else if (now - transfer.StartedAt >= transfer.Request.Timeout) {
        fail(HttpFailure::TimedOut);
    }
}

} // namespace Platform::Net
