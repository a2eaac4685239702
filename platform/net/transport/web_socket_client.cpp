#include "platform/net/transport/web_socket_client.h"

#include <deque>

#include <boost/asio/executor_work_guard.hpp>

#include "platform/net/transport/web_socket.h"

namespace Platform::Net {
namespace {

namespace Asio = boost::asio;

constexpr WebSocketLimits Limits{.MaxMessageSize = 1 << 20, .MaxUnsentBytes = 1 << 20};
constexpr auto CloseTimeout = std::chrono::seconds(2);

/// A server that never stops sending must not stop the frame loop.
constexpr int MaxStepsAtOnce = 256;

class ClientSocket final : public IClientSocket {
public:
    explicit ClientSocket(std::shared_ptr<Asio::io_context> loop)
        : _loop(std::move(loop)),
          _socket(MakeWebSocket(std::make_shared<Stream>(Tcp::socket(*_loop), CloseTimeout), Limits)) {}

    ~ClientSocket() override { _socket->Drop("The socket was destroyed."); }

    void Connect(const Url& url, std::shared_ptr<TlsContext> tls) {
        _socket->Connect(url, std::move(tls),
                         [events = _events](SocketEvent event) { events->push_back(std::move(event)); });
        Advance();
    }

    void Fail(std::string error) {
        _socket->Drop(error);
        _events->push_back(SocketClosed{std::move(error)});
    }

    void Send(std::string text) override {
        _socket->Send(std::move(text));
        Advance();
    }

    void Close() override {
        _socket->Close();
        std::erase_if(*_events, [](const SocketEvent& event) { return std::holds_alternative<SocketText>(event); });
        Advance();
    }

    std::optional<SocketEvent> Receive() override {
        if (_events->empty()) Advance();
        if (_events->empty()) return std::nullopt;
        auto event = std::move(_events->front());
        _events->pop_front();
        return event;
    }

private:
    void Advance() {
        for (int step = 0; step < MaxStepsAtOnce; ++step) {
            if (_loop->poll_one() == 0) return;
        }
    }

    std::shared_ptr<Asio::io_context> _loop;
    std::shared_ptr<IWebSocket> _socket;
    std::shared_ptr<std::deque<SocketEvent>> _events = std::make_shared<std::deque<SocketEvent>>();
};

} // namespace

/// The sockets share one event loop, since destroying a loop waits for the look-up of a host's name. It holds no type
/// of this file's own: in a batch the file is included, and GCC would warn that a type with linkage has one.
struct WebSocketClient::Context {
    Asio::io_context Io{1};
    Asio::executor_work_guard<Asio::io_context::executor_type> KeepRunning{Io.get_executor()};

    /// Made when first needed: a client of the local server never pays for it.
    std::shared_ptr<TlsContext> Tls() {
        if (!MadeTls) MadeTls = MakeClientTls(Trusted);
        return MadeTls;
    }

    Trust Trusted;
    std::shared_ptr<TlsContext> MadeTls;
};

WebSocketClient::WebSocketClient(Trust trust) : _context(std::make_shared<Context>()) {
    _context->Trusted = std::move(trust);
}

std::unique_ptr<IClientSocket> WebSocketClient::Connect(std::string_view address) {
    // Each socket keeps the loop, and with it the rest of the context, as long as it lives.
    auto socket = std::make_unique<ClientSocket>(std::shared_ptr<Asio::io_context>(_context, &_context->Io));
    try {
        if (const auto url = Url::TryParse(address)) {
            socket->Connect(*url, url->IsSecure ? _context->Tls() : nullptr);
        } else {
            socket->Fail("The address cannot be used.");
        }
    } catch (const std::runtime_error& error) {
        socket->Fail(error.what());
    }
    return socket;
}

} // namespace Platform::Net
