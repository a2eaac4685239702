/*
 * Wraps a TCP socket so that callers connect, read, write and close in the same way with or
 * without TLS. Reads and writes go through the TLS layer if one has been set up, and to the bare
 * socket otherwise. A rate limiter may watch the reads and close the stream on excess. One timer
 * enforces the current deadline, which can no longer be moved once closing has begun. An orderly
 * end says goodbye in TLS, then in TCP, and then discards the remaining input.
 */
#include "platform/net/transport/stream.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/ssl/stream.hpp>

namespace Platform::Net {
namespace {

namespace Asio = boost::asio;

constexpr std::size_t DrainBufferSize = 4096;

std::optional<Asio::ip::address> ParseAddress(const std::string& host) {
    ErrorCode error;
    const auto address = Asio::ip::make_address(host, error);
    return error ? std::nullopt : std::optional(address);
}

} // namespace

TimeSpan SteadyNow() {
    return std::chrono::duration_cast<TimeSpan>(std::chrono::steady_clock::now().time_since_epoch());
}

// Refers to the stream's own socket instead of owning one, so closing that socket ends both
// layers.
struct Stream::Tls : Asio::ssl::stream<Tcp::socket&> {
    using stream::stream;
};

Stream::Stream(Tcp::socket socket, TimeSpan closeTimeout)
    : _socket(std::move(socket)), _deadline(_socket.get_executor()), _closeTimeout(closeTimeout) {
    SendWithoutDelay();
}

Stream::~Stream() = default;

void Stream::Connect(const Url& url, std::shared_ptr<TlsContext> tls, Done done) {
    const Done onConnected = [this, tls = std::move(tls), host = url.Host, done = std::move(done)](ErrorCode error) {
        if (error || !tls) return done(error);
        ConnectTls(*tls, host, done);
    };
    if (const auto address = ParseAddress(url.Host)) return ConnectToAny({{*address, url.Port}}, onConnected);

    const auto resolver = std::make_shared<Tcp::resolver>(get_executor());
    resolver->async_resolve(url.Host, std::to_string(url.Port), Tcp::resolver::numeric_service,
                            [this, resolver, onConnected](ErrorCode error, const Tcp::resolver::results_type& found) {
                                // Close does not stop the resolver. Without this check, a name
                                // resolved late would open the closed socket again.
                                if (_isClosed) error = Asio::error::operation_aborted;
                                if (error) return onConnected(error);
                                ConnectToAny({found.begin(), found.end()}, onConnected);
                            });
}

void Stream::ConnectToAny(const std::vector<Tcp::endpoint>& endpoints, Done done) {
    Asio::async_connect(_socket, endpoints, [this, done = std::move(done)](ErrorCode error, const Tcp::endpoint&) {
        SendWithoutDelay();
        done(error);
    });
}

void Stream::ConnectTls(TlsContext& tls, const std::string& host, Done done) {
    _tls = std::make_unique<Tls>(_socket, tls);
    _tls->set_verify_callback(Asio::ssl::host_name_verification(host));
    // Tells a server with several names which certificate to present. The extension carries host
    // names, not IP addresses.
    if (!ParseAddress(host)) SSL_set_tlsext_host_name(_tls->native_handle(), host.c_str());
    _tls->async_handshake(Tls::client, std::move(done));
}

void Stream::AcceptTls(TlsContext& tls, Done done) {
    _tls = std::make_unique<Tls>(_socket, tls);
    _tls->async_handshake(Tls::server, std::move(done));
}

void Stream::ExpireAfter(TimeSpan span) {
    if (_isClosing || _isClosed) return;
    // Moving the expiry cancels the earlier wait and so calls its handler. With 10 s set at second
    // 0 and 60 s at second 5, that handler sees an expiry at second 65 and leaves the stream open.
    _deadline.expires_after(span);
    _deadline.async_wait([weak = weak_from_this()](ErrorCode) {
        // A wait that has already ended cannot be cancelled, so only the timer knows whether the deadline still stands.
        const auto self = weak.lock();
        if (self && self->_deadline.expiry() <= std::chrono::steady_clock::now()) self->Close();
    });
}

void Stream::BeginClosing() {
    // The deadline has to come before the flag, since ExpireAfter ignores calls once the flag is
    // up. For the same reason a second call changes nothing.
    ExpireAfter(_closeTimeout);
    _isClosing = true;
}

void Stream::ShutDown(Done done) {
    BeginClosing();
    if (!_tls) return ShutDownTcp(std::move(done));
    // A failed TLS goodbye is ignored, because the TCP side has to be ended either way. The
    // deadline bounds the wait for the peer's answer.
    _tls->async_shutdown(Done([this, done = std::move(done)](ErrorCode) { ShutDownTcp(done); }));
}

void Stream::ShutDownTcp(Done done) {
    ErrorCode ignored;
    _socket.shutdown(Tcp::socket::shutdown_send, ignored);
    Drain(std::move(done));
}

// Closing with unread input resets the connection, and the peer would lose what it has not read yet.
void Stream::Drain(Done done) {
    const auto discarded = std::make_shared<std::array<char, DrainBufferSize>>();
    _socket.async_read_some(Asio::buffer(*discarded),
                            Metered([this, discarded, done = std::move(done)](ErrorCode error, std::size_t) {
                                // The end of the peer's input arrives as an error too, so this
                                // loop normally ends that way, and the caller is told of success.
                                if (!error) return Drain(done);
                                Close();
                                done({});
                            }));
}

void Stream::Close() {
    // The closed socket alone is not enough: a name still being resolved and later deadlines go by
    // this flag.
    _isClosed = true;
    _deadline.cancel();
    ErrorCode ignored;
    _socket.close(ignored);
}

void Stream::Read(Asio::mutable_buffer buffer, Transferred done) {
    if (_tls) return _tls->async_read_some(buffer, Metered(std::move(done)));
    _socket.async_read_some(buffer, Metered(std::move(done)));
}

void Stream::Write(const std::vector<Asio::const_buffer>& buffers, Transferred done) {
    if (_tls) return _tls->async_write_some(buffers, std::move(done));
    _socket.async_write_some(buffers, std::move(done));
}

// Charges the bytes once they have arrived. On excess the data is withheld, and the reader gets an
// error and a size of 0. Under TLS, ordinary reads are counted after decryption.
Stream::Transferred Stream::Metered(Transferred done) {
    return [this, done = std::move(done)](ErrorCode error, std::size_t size) {
        if (!_readLimiter || _readLimiter->TrySpend(static_cast<double>(size), SteadyNow())) return done(error, size);
        Close();
        done(Asio::error::connection_aborted, 0);
    };
}

void Stream::SendWithoutDelay() {
    ErrorCode notConnected;
    // A socket that is not open yet refuses the option, so the error is ignored and ConnectToAny
    // sets it again.
    _socket.set_option(Tcp::no_delay(true), notConnected);
}

} // namespace Platform::Net
