#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/role.hpp>

#include "platform/net/endpoint/rate_limiter.h"
#include "platform/net/transport/tls_context.h"
#include "platform/net/url/url.h"

namespace Platform::Net {

using ErrorCode = boost::system::error_code;
using Tcp = boost::asio::ip::tcp;

/// The time on which the transports measure rates.
TimeSpan SteadyNow();

/// A TCP connection, with or without TLS, that can be given a deadline. One type for both means that Beast's templates
/// are compiled once, and Asio's TLS in one file. The members in snake case are those that Beast asks for.
///
/// Whoever starts an operation keeps the stream alive until it completes.
class Stream : public std::enable_shared_from_this<Stream> {
public:
    using Done = std::function<void(ErrorCode)>;

    Stream(Tcp::socket socket, TimeSpan closeTimeout);
    ~Stream();

    /// With a TLS context, it also shakes hands and checks the server's certificate against the URL's host.
    void Connect(const Url& url, std::shared_ptr<TlsContext> tls, Done done);
    void AcceptTls(TlsContext& tls, Done done);

    /// Closes the stream after this long, unless it is given another deadline first.
    void ExpireAfter(TimeSpan span);
    /// Sets the last deadline: the peer has the close time-out to take what is left.
    void BeginClosing();
    TimeSpan CloseTimeout() const { return _closeTimeout; }
    /// Closes the stream when the peer sends faster than this.
    void LimitReading(Rate bytes) { _readLimiter.emplace(bytes); }

    /// Ends the connection so that the peer gets all that was written.
    void ShutDown(Done done);
    /// Ends it at once. Operations under way, and later ones, fail.
    void Close();
    bool IsClosed() const { return _isClosed; }

    using executor_type = Tcp::socket::executor_type;
    executor_type get_executor() { return _socket.get_executor(); }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        const auto parts = FilledParts<boost::asio::mutable_buffer>(buffers);
        Read(parts.empty() ? boost::asio::mutable_buffer{} : parts.front(), Copyable(std::forward<Handler>(handler)));
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        Write(FilledParts<boost::asio::const_buffer>(buffers), Copyable(std::forward<Handler>(handler)));
    }

    template <class Handler>
    friend void async_teardown(boost::beast::role_type, Stream& stream, Handler&& handler) {
        stream.ShutDown(Copyable(std::forward<Handler>(handler)));
    }

    friend void beast_close_socket(Stream& stream) { stream.Close(); }

private:
    using Transferred = std::function<void(ErrorCode, std::size_t)>;
    struct Tls;

    /// `std::function` takes nothing that can only be moved.
    template <class Handler>
    static auto Copyable(Handler handler) {
        return [shared = std::make_shared<Handler>(std::move(handler))](auto... results) { (*shared)(results...); };
    }

    template <class Buffer, class Buffers>
    static std::vector<Buffer> FilledParts(const Buffers& buffers) {
        std::vector<Buffer> parts;
        const auto end = boost::asio::buffer_sequence_end(buffers);
        for (auto part = boost::asio::buffer_sequence_begin(buffers); part != end; ++part) {
            if (const Buffer buffer(*part); buffer.size() > 0) parts.push_back(buffer);
        }
        return parts;
    }

    void Read(boost::asio::mutable_buffer buffer, Transferred done);
    void Write(const std::vector<boost::asio::const_buffer>& buffers, Transferred done);
    Transferred Metered(Transferred done);

    void ConnectToAny(const std::vector<Tcp::endpoint>& endpoints, Done done);
    void ConnectTls(TlsContext& tls, const std::string& host, Done done);
    void ShutDownTcp(Done done);
    void Drain(Done done);
    void SendWithoutDelay();

    Tcp::socket _socket;
    std::unique_ptr<Tls> _tls;
    boost::asio::steady_timer _deadline;
    std::optional<RateLimiter> _readLimiter;
    TimeSpan _closeTimeout;
    bool _isClosing = false;
    bool _isClosed = false;
};

} // namespace Platform::Net
