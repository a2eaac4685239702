#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/endpoint/endpoint.h"
#include "platform/net/transport/listener_limits.h"

namespace Platform::Net {

/// PEM files.
struct TlsFiles {
    std::filesystem::path CertificateChain;
    std::filesystem::path PrivateKey;
};

struct ListenAddress {
    /// An IPv4 or IPv6 address.
    std::string Host = "127.0.0.1";
    /// 0 picks a free one.
    std::uint16_t Port = 0;
    std::optional<TlsFiles> Tls;
};

/// Serves HTTP and WebSockets on any number of ports. Handlers and ticks all run on the thread that calls `Run`.
class Listener {
public:
    explicit Listener(ListenerLimits limits = {});
    /// Connections that are still open are dropped, and their receivers are not told.
    ~Listener();

    /// Returns the base URL, such as "https://127.0.0.1:44313". Throws `std::runtime_error`, naming the address or
    /// file.
    std::string Listen(const ListenAddress& address, Endpoint endpoint);

    /// Ticks at a steady pace, skipping those it is too late for. An exception from a tick leaves `Run`.
    void Every(TimeSpan interval, std::function<void()> tick);

    /// From now on, SIGTERM and SIGINT call `Stop`.
    void StopOnSignals();
    /// Runs on the thread of `Run` when the listener begins to stop, while every connection is still open.
    void OnStop(std::function<void()> action);

    /// Serves until it is stopped and every connection has closed.
    void Run();
    /// Takes one step of `Run`, for a thread that has other work too.
    void RunOnce(TimeSpan maxWait);
    /// Stops accepting and ticking, sends what is queued and closes every connection. Any thread may call it.
    void Stop();

private:
    class Loop;

    std::unique_ptr<Loop> _loop;
};

} // namespace Platform::Net
