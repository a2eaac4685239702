/*
 * Runs an event loop that accepts connections on several ports, fires periodic ticks and reacts to
 * signals. The public methods forward to a private loop object, whose waiting callbacks refer to
 * ports and tickers kept in lists. An accepted socket needs a place from the shared admissions
 * before it is served over HTTP. Stopping raises a flag and cancels the loop's own waits, so that
 * running ends once the remaining connections are done.
 */
#include "platform/net/transport/listener.h"

#include <csignal>
#include <list>

#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <fmt/format.h>
#include <sys/resource.h>

#include "platform/net/transport/http_serving.h"

namespace Platform::Net {
namespace {

namespace Asio = boost::asio;

/// Accepting fails when the process has no file descriptor left, and would fail again at once.
constexpr auto AcceptRetryDelay = std::chrono::milliseconds(100);

/// The usual soft limit of 1,024 files is fewer than a listener's connections.
void RaiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    // A process may raise its soft limit as far as the hard one without privileges. If that fails,
    // the old limit stays in force.
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

/// A port bound to IPv6 sees its IPv4 peers under mapped addresses.
Asio::ip::address Unmapped(const Asio::ip::address& address) {
    const bool isMapped = address.is_v6() && address.to_v6().is_v4_mapped();
    return isMapped ? make_address_v4(Asio::ip::v4_mapped, address.to_v6()) : address;
}

Tcp::acceptor Bind(Asio::io_context& io, const ListenAddress& address) {
    try {
        // The address parser and the acceptor throw the same error type, so a malformed host and a
        // port in use both end in the message below.
        return {io, Tcp::endpoint(Asio::ip::make_address(address.Host), address.Port)};
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(
            fmt::format("Cannot listen on {} port {}: {}", address.Host, address.Port, error.code().message()));
    }
}

} // namespace

class Listener::Loop {
public:
    explicit Loop(const ListenerLimits& limits) : _limits(limits) {}

    std::string Listen(const ListenAddress& address, Endpoint endpoint) {
        auto tls = address.Tls ? MakeServerTls(address.Tls->CertificateChain, address.Tls->PrivateKey) : nullptr;
        // A list keeps its elements in place, so the reference held by a pending accept survives
        // the adding of further ports.
        auto& port =
            _ports.emplace_back(Port{Bind(_io, address), Asio::steady_timer(_io), std::move(endpoint), std::move(tls)});
        Accept(port);

        // The port is read back from the acceptor, because a requested 0 has become a real number
        // by now.
        const Url url{.Host = address.Host, .Port = port.Acceptor.local_endpoint().port()};
        return fmt::format("{}://{}", port.Tls ? "https" : "http", url.Authority());
    }

    void Every(TimeSpan interval, std::function<void()> tick) {
        // Await divides by the interval, so zero must not get that far.
        if (interval <= TimeSpan::zero()) throw std::invalid_argument("Ticks need an interval above zero.");
        Await(_tickers.emplace_back(Ticker{Asio::steady_timer(_io, interval), interval, std::move(tick)}));
    }

    void StopOnSignals() {
        _signals.add(SIGTERM);
        _signals.add(SIGINT);
        // The handler runs on the loop's thread, not inside the signal. Cancelling the wait calls
        // it once more, and Stop then returns at once.
        _signals.async_wait([this](ErrorCode, int) { Stop(); });
    }

    void OnStop(std::function<void()> action) { _onStop = std::move(action); }

    void Run() { _io.run(); }
    void RunOnce(TimeSpan maxWait) { _io.run_one_for(maxWait); }

    void RequestStop() {
        // Posting moves the work to the loop's thread, so the flag, the lists and the admissions
        // need no lock.
        Asio::post(_io, [this] { Stop(); });
    }

private:
    struct Port {
        Tcp::acceptor Acceptor;
        Asio::steady_timer Retry;
        Endpoint Served;
        std::shared_ptr<TlsContext> Tls;
    };

    struct Ticker {
        Asio::steady_timer Timer;
        TimeSpan Interval;
        std::function<void()> Tick;
    };

    void Accept(Port& port) {
        port.Acceptor.async_accept([this, &port](ErrorCode error, Tcp::socket socket) {
            if (_isStopping) return;
            if (error) return AcceptLater(port);
            // The next accept is under way before this socket is dealt with, so an exception from
            // Admit does not end accepting.
            Accept(port);
            Admit(port, std::move(socket));
        });
    }

    void AcceptLater(Port& port) {
        port.Retry.expires_after(AcceptRetryDelay);
        // A retry that falls due after the stop finds the acceptor closed. Its accept fails, and
        // the handler gives up at the flag.
        port.Retry.async_wait([this, &port](ErrorCode) { Accept(port); });
    }

    void Admit(const Port& port, Tcp::socket socket) {
        ErrorCode isGone;
        const auto address = Unmapped(socket.remote_endpoint(isGone).address());
        if (isGone) return;
        auto place = _admissions.Admit(address.to_string(), address.is_loopback());
        // Without a place the socket is destroyed on return, which closes it unanswered.
        if (!place) return;
        auto stream = std::make_shared<Stream>(std::move(socket), _limits.CloseTimeout);
        ServeHttp({std::move(stream), std::move(place), port.Served, _limits, port.Tls});
    }

    void Await(Ticker& ticker) {
        ticker.Timer.async_wait([this, &ticker](ErrorCode) {
            if (_isStopping) return;
            const auto due = ticker.Timer.expiry();
            // With an interval of 10 s, a tick due at 100 s and handled at 125 s has missed 2, so
            // the next is due at 130 s. Counting from the due time keeps delays from adding up.
            const auto missed = (std::chrono::steady_clock::now() - due) / ticker.Interval;
            ticker.Timer.expires_at(due + (missed + 1) * ticker.Interval);
            // The next wait starts before the tick, so a tick that throws does not end the series.
            Await(ticker);
            ticker.Tick();
        });
    }

    void Stop() {
        if (std::exchange(_isStopping, true)) return;
        if (_onStop) _onStop();
        _signals.cancel();
        // Closing and cancelling complete the pending waits, whose handlers see the flag and start
        // no new ones.
        for (auto& port : _ports) port.Acceptor.close();
        for (auto& ticker : _tickers) ticker.Timer.cancel();
        _admissions.StopAll();
    }

    // The event loop owns the connections, so it is destroyed before the admissions and after what waits on it.
    ListenerLimits _limits;
    Admissions _admissions{_limits};
    // The 1 tells Asio that a single thread runs the loop. Other threads may still post to it.
    Asio::io_context _io{1};
    Asio::signal_set _signals{_io};
    std::list<Port> _ports;
    std::list<Ticker> _tickers;
    std::function<void()> _onStop;
    bool _isStopping = false;
};

Listener::Listener(ListenerLimits limits) : _loop(std::make_unique<Loop>(limits)) {
    RaiseOpenFileLimit();
}

// The destructor is defined here because deleting the loop needs its complete type.
Listener::~Listener() = default;

std::string Listener::Listen(const ListenAddress& address, Endpoint endpoint) {
    return _loop->Listen(address, std::move(endpoint));
}

void Listener::Every(TimeSpan interval, std::function<void()> tick) {
    _loop->Every(interval, std::move(tick));
}

void Listener::StopOnSignals() {
    _loop->StopOnSignals();
}

void Listener::OnStop(std::function<void()> action) {
    _loop->OnStop(std::move(action));
}

void Listener::Run() {
    _loop->Run();
}

void Listener::RunOnce(TimeSpan maxWait) {
    _loop->RunOnce(maxWait);
}

void Listener::Stop() {
    _loop->RequestStop();
}

} // namespace Platform::Net
