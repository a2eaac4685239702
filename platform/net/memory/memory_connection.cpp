/*
 * Simulates one WebSocket between a client and an endpoint in the same process. Each direction is
 * a queue of packets stamped with their sending time, and `Advance` delivers those that the
 * network conditions let through: first to the server, then to the client's inbox, which `Take`
 * empties. The opening is itself a packet to the server, and its arrival makes the endpoint accept
 * or refuse. A `SocketClosed` ends its direction, and the connection is over once the client has
 * heard it and the receiver is gone.
 */
#include "platform/net/memory/memory_connection.h"

#include <utility>

namespace Platform::Net {
namespace {

// The connection owns the receiver, which may keep this end. The weak pointer avoids a cycle, and
// sending after the connection is gone does nothing.
class ServerEnd final : public ISocket {
public:
    explicit ServerEnd(std::weak_ptr<MemoryConnection> connection) : _connection(std::move(connection)) {}

    void Send(std::string text) override { Pass(SocketText{std::move(text)}); }
    void Close() override { Pass(SocketClosed{}); }

private:
    void Pass(SocketEvent event) {
        if (const auto connection = _connection.lock()) connection->SendToClient(std::move(event));
    }

    std::weak_ptr<MemoryConnection> _connection;
};

} // namespace

MemoryConnection::MemoryConnection(const IClock& clock, const NetworkConditions& conditions, Endpoint endpoint,
                                   IncomingRequest upgrade)
    : _clock(clock), _conditions(conditions), _endpoint(std::move(endpoint)), _upgrade(std::move(upgrade)) {
    SendToServer(SocketOpened{});
}

void MemoryConnection::Advance() {
    if (IsOver()) return;
    if (_conditions.IsCut) Drop("The network is down.");

    while (const auto event = TakeArrived(_toServer, _conditions.AlterTextToServer)) ReachServer(*event);
    if (_toClient.IsEnded && _receiver) {
        // The receiver is taken out of the member first, so it hears of the end once. This follows
        // the delivery to the server, so a close caused there is reported in the same `Advance`.
        _endpoint.Guard([receiver = std::exchange(_receiver, nullptr)] { receiver->OnClosed(); });
    }
    while (auto event = TakeArrived(_toClient, _conditions.AlterTextToClient)) ReachClient(std::move(*event));
}

std::optional<SocketEvent> MemoryConnection::Take() {
    if (_received.empty()) return std::nullopt;
    auto event = std::move(_received.front());
    _received.pop_front();
    return event;
}

void MemoryConnection::Drop(std::string error) {
    Drop(SocketClosed{std::move(error)});
}

void MemoryConnection::Drop(SocketClosed closed) {
    // Packets still under way are discarded and the close skips the queue, so no delay applies to
    // it. Events already in the inbox are still taken first.
    _toClient = {.IsEnded = true};
    ReachClient(std::move(closed));
}

void MemoryConnection::Push(Direction& direction, SocketEvent event) {
    // Anything sent after a close is ignored, so closing twice does no harm.
    if (direction.IsEnded) return;
    direction.IsEnded = std::holds_alternative<SocketClosed>(event);
    direction.Packets.push_back({_clock.Elapsed(), std::move(event)});
}

std::optional<SocketEvent> MemoryConnection::TakeArrived(Direction& direction,
                                                         const std::function<void(std::string&)>& alter) {
    auto& packets = direction.Packets;
    // Only the front packet is tested, so a later one cannot overtake it.
    while (!packets.empty() && _conditions.HasArrived(_clock.Elapsed() - packets.front().SentAt)) {
        auto event = std::move(packets.front().Event);
        packets.pop_front();
        auto* message = std::get_if<SocketText>(&event);
        if (!message || !alter) return event;
        alter(message->Text);
        // A text that `alter` has emptied counts as lost, and the next packet is tried.
        if (!message->Text.empty()) return event;
    }
    return std::nullopt;
}

void MemoryConnection::ReachServer(const SocketEvent& event) {
    if (_toClient.IsEnded) return;
    if (std::holds_alternative<SocketOpened>(event)) return Upgrade();

    const auto* message = std::get_if<SocketText>(&event);
    const bool goesOn = message && _endpoint.Guard([&] { _receiver->OnText(message->Text); });
    // The client's close, or a handler that `Guard` reports as failed, is answered with a close.
    // That ends the direction to the client, and `Advance` then tells the receiver.
    if (!goesOn) SendToClient(SocketClosed{});
}

void MemoryConnection::Upgrade() {
    // The handler may send at once, and that must follow the opening.
    SendToClient(SocketOpened{});
    auto answer = _endpoint.Upgrade(_upgrade, std::make_shared<ServerEnd>(weak_from_this()));
    if (const auto* refusal = std::get_if<HttpResponse>(&answer)) {
        // Removes the opening queued above and whatever the handler sent, so that the client hears
        // only of the refusal.
        _toClient = {};
        SendToClient(SocketClosed::Refused(refusal->Status));
    } else {
        _receiver = std::get<std::shared_ptr<ISocketReceiver>>(std::move(answer));
    }
}

void MemoryConnection::ReachClient(SocketEvent event) {
    // Nothing follows a close in the inbox, and a client that has closed gets no more texts,
    // though it still gets the server's close.
    if (_hasClientHeardClose || (_toServer.IsEnded && std::holds_alternative<SocketText>(event))) return;
    if (std::holds_alternative<SocketClosed>(event)) {
        _hasClientHeardClose = true;
        _toServer = {.IsEnded = true};
    }
    _received.push_back(std::move(event));
}

} // namespace Platform::Net
