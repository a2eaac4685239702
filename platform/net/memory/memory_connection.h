#pragma once

#include <deque>
#include <memory>

#include "platform/core/clock.h"
#include "platform/net/endpoint/endpoint.h"
#include "platform/net/memory/network_conditions.h"
#include "platform/net/socket/socket_client.h"

namespace Platform::Net {

/// A WebSocket of a `MemoryNetwork`. Once it is over, it touches neither the clock nor the conditions.
class MemoryConnection : public std::enable_shared_from_this<MemoryConnection> {
public:
    MemoryConnection(const IClock& clock, const NetworkConditions& conditions, Endpoint endpoint,
                     IncomingRequest upgrade);

    /// A `SocketClosed` ends that direction.
    void SendToServer(SocketEvent event) { Push(_toServer, std::move(event)); }
    void SendToClient(SocketEvent event) { Push(_toClient, std::move(event)); }

    /// Delivers what has arrived at either end.
    void Advance();
    /// The client's next event.
    std::optional<SocketEvent> Take();

    /// Loses what is on its way. The server hears of it in the next `Advance`.
    void Drop(std::string error);
    void Drop(SocketClosed closed);

    bool IsAccepted() const { return _receiver != nullptr; }
    bool IsOver() const { return _hasClientHeardClose && !_receiver; }

private:
    struct Packet {
        TimeSpan SentAt;
        SocketEvent Event;
    };

    struct Direction {
        std::deque<Packet> Packets;
        bool IsEnded = false;
    };

    void Push(Direction& direction, SocketEvent event);
    std::optional<SocketEvent> TakeArrived(Direction& direction, const std::function<void(std::string&)>& alter);

    void ReachServer(const SocketEvent& event);
    void Upgrade();
    void ReachClient(SocketEvent event);

    const IClock& _clock;
    const NetworkConditions& _conditions;
    Endpoint _endpoint;
    IncomingRequest _upgrade;
    std::shared_ptr<ISocketReceiver> _receiver;

    Direction _toServer;
    Direction _toClient;
    std::deque<SocketEvent> _received;
    bool _hasClientHeardClose = false;
};

} // namespace Platform::Net
