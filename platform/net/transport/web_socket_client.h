#pragma once

#include <memory>

#include "platform/net/socket/socket_client.h"
#include "platform/net/transport/trust.h"

namespace Platform::Net {

/// WebSockets on Beast. Its sockets may outlive it.
class WebSocketClient final : public ISocketClient {
public:
    explicit WebSocketClient(Trust trust = {});

    std::unique_ptr<IClientSocket> Connect(std::string_view url) override;

private:
    struct Context;

    std::shared_ptr<Context> _context;
};

} // namespace Platform::Net
