/*
 * Times one 300-byte text to an echoing server and back while many other sockets stay open. The
 * listener runs on its own thread and the clients on the benchmark's, so both ends share one
 * process. All sockets connect before the timed loop starts.
 */
#include <thread>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "platform/net/transport/listener.h"
#include "platform/net/transport/web_socket_client.h"

namespace Platform::Net {
namespace {

struct Echo final : ISocketReceiver {
    explicit Echo(std::shared_ptr<ISocket> socket) : Socket(std::move(socket)) {}

    void OnText(std::string_view text) override { Socket->Send(std::string(text)); }
    void OnClosed() override {}

    std::shared_ptr<ISocket> Socket;
};

struct EchoServer final : ISocketHandler {
    UpgradeAnswer Upgrade(const IncomingRequest&, std::shared_ptr<ISocket> socket) override {
        return std::make_shared<Echo>(std::move(socket));
    }
};

void AwaitEvent(IClientSocket& socket) {
    std::optional<SocketEvent> event;
    while (!(event = socket.Receive())) std::this_thread::yield();
    // A close ends the wait with an exception, so a lost connection never counts as a round trip.
    if (const auto* closed = std::get_if<SocketClosed>(&*event)) throw std::runtime_error(closed->Error.value_or(""));
}

/// One message there and back, among many open sockets. The memory is that of both ends together.
void RoundTripAmongSockets(benchmark::State& state) {
    EchoServer server;
    Listener listener;
    const auto url = listener.Listen({}, {.Sockets = &server});
    const std::jthread serving([&](const std::stop_token& token) {
        // Leaving the benchmark destroys the thread first, which requests the stop, ends Run
        // through this callback and joins before the listener and server go.
        const std::stop_callback stop(token, [&] { listener.Stop(); });
        listener.Run();
    });

    WebSocketClient client;
    std::vector<std::unique_ptr<IClientSocket>> sockets(state.range());
    const auto memoryBefore = mallinfo2().uordblks;
    for (auto& socket : sockets) AwaitEvent(*(socket = client.Connect(url)));

    const std::string move(300, 'x');
    std::size_t turn = 0;
    for (auto _ : state) {
        // Sockets take turns: with 2000 of them, turn 2000 is back at index 0.
        auto& socket = *sockets[turn++ % sockets.size()];
        socket.Send(move);
        AwaitEvent(socket);
    }
    state.counters["BytesPerConnection"] = static_cast<double>(mallinfo2().uordblks - memoryBefore) / sockets.size();
}

BENCHMARK(RoundTripAmongSockets)->Arg(2000)->UseRealTime();

} // namespace
} // namespace Platform::Net
