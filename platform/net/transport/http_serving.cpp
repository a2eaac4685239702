/*
 * Serves HTTP/1.1 on one accepted connection as a chain of asynchronous steps: a TLS handshake if
 * there is one, header, body, answer, reply, and then the next request or the shutdown. The
 * pending handler of each step holds the connection, which is destroyed once no step is
 * outstanding. An upgrade goes to `ServeSocket`, and a reply is written here only if that returns
 * a refusal.
 */
#include "platform/net/transport/http_serving.h"

#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <fmt/format.h>

#include "platform/net/transport/socket_serving.h"

namespace Platform::Net {
namespace {

namespace Beast = boost::beast;
namespace Http = boost::beast::http;

constexpr std::ptrdiff_t MaxHeaderCount = 100;
constexpr std::size_t FirstReadSize = 1024;

/// What may be read for a part of a request. The parser's own limits overlook a header that comes line by line, and
/// the framing of chunks; the factor leaves room for that framing and for reading ahead.
Rate BudgetFor(std::size_t size) {
    // A size of 8192 gives a burst of 16384 and a rate of 0 per second.
    return {.PerSecond = 0, .Burst = 2.0 * static_cast<double>(size)};
}

// Sets both framing headers itself, whatever the handler chose. For HEAD the length is still that
// of the body, which `Reply` then leaves out.
std::string FormatHead(HttpResponse& response, bool keepsAlive) {
    response.Headers.Set("Content-Length", std::to_string(response.Body.size()));
    response.Headers.Set("Connection", keepsAlive ? "keep-alive" : "close");

    const std::string_view reason = Http::obsolete_reason(Http::int_to_status(response.Status));
    auto head = fmt::format("HTTP/1.1 {} {}\r\n", response.Status, reason);
    for (const auto& [name, value] : response.Headers) head += fmt::format("{}: {}\r\n", name, value);
    return head + "\r\n";
}

class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    explicit HttpConnection(AcceptedConnection connection)
        : _connection(std::move(connection)),
          _stream(*_connection.Transport),
          _limits(_connection.Limits),
          _input(_limits.MaxHeaderSize),
          _requestLimiter(_limits.Requests),
          _bodyLimiter(_limits.BodyBytes) {}

    void Start() {
        // A strong pointer here would form a cycle, since the connection owns the place that owns
        // this callback, and neither would ever be freed.
        _connection.Place->OnStop = [weak = weak_from_this()] {
            if (const auto self = weak.lock()) self->Stop();
        };
        if (!_connection.Tls) return ReadHeader();

        _stream.ExpireAfter(_limits.TransferTimeout);
        _stream.AcceptTls(*_connection.Tls, [self = shared_from_this()](ErrorCode error) {
            if (!error) self->ReadHeader();
        });
    }

private:
    /// Where a step is not continued, the connection is destroyed, which closes it.
    std::function<void(ErrorCode, std::size_t)> Then(void (HttpConnection::*step)()) {
        return [self = shared_from_this(), step](ErrorCode error, std::size_t) {
            // A step may have succeeded just before `Stop` closed the stream, and its handler
            // still runs afterwards.
            if (self->_stream.IsClosed()) return;
            error ? self->Fail(error) : std::invoke(step, self);
        };
    }

    void AwaitRequest() {
        // Bytes already read belong to a next request that the client sent early. Waiting for more
        // could stall, as it may be complete.
        if (_input.size() > 0) return ReadHeader();
        // Gives up the empty buffer's memory while the connection idles.
        _input.shrink_to_fit();
        _stream.ExpireAfter(_limits.IdleTimeout);
        _stream.LimitReading(BudgetFor(_limits.MaxHeaderSize));
        // Preparing more than the buffer's maximum throws, so a header limit of 512 reads 512
        // bytes here, not 1024.
        _stream.async_read_some(_input.prepare(std::min(FirstReadSize, _input.max_size())),
                                [self = shared_from_this()](ErrorCode error, std::size_t size) {
                                    self->_input.commit(size);
                                    if (!error) self->ReadHeader();
                                });
    }

    void ReadHeader() {
        // A parser serves a single message, so each request gets a new one.
        _parser.emplace();
        _parser->header_limit(static_cast<std::uint32_t>(_limits.MaxHeaderSize));
        _parser->body_limit(_limits.MaxBodySize);
        _stream.ExpireAfter(_limits.TransferTimeout);
        _stream.LimitReading(BudgetFor(_limits.MaxHeaderSize));
        Http::async_read_header(_stream, _input, *_parser, Then(&HttpConnection::ReadBody));
    }

    void ReadBody() {
        // Sets a new reading budget but no new deadline, so header and body share the one set in
        // `ReadHeader`.
        _stream.LimitReading(BudgetFor(_limits.MaxBodySize));
        Http::async_read(_stream, _input, _parser.value(), Then(&HttpConnection::Answer));
    }

    void Answer() {
        auto request = _parser.value().release();
        // Exactly 100 headers pass, and 101 are refused.
        if (std::distance(request.begin(), request.end()) > MaxHeaderCount) return Refuse(HttpStatus::BadRequest);
        // The limiters live as long as the connection, so its requests share them. The body must
        // be measured before `Translate` moves it out.
        if (!_requestLimiter.TrySpend(1, SteadyNow()) ||
            !_bodyLimiter.TrySpend(static_cast<double>(request.body().size()), SteadyNow()))
            return Refuse(HttpStatus::TooManyRequests);

        const auto incoming = Translate(request);
        if (Beast::websocket::is_upgrade(request)) {
            if (auto refusal = ServeSocket(_connection, incoming, request)) Reply(std::move(*refusal), false);
        } else {
            auto response = _connection.Served.Answer(incoming);
            // The handler can end the connection with its own `Connection` header, which must be
            // read before `FormatHead` replaces it.
            const bool keepsAlive = request.keep_alive() && response.Headers.Find("Connection") != "close";
            Reply(std::move(response), keepsAlive, request.method() != Http::verb::head);
        }
    }

    IncomingRequest Translate(BeastRequest& request) const {
        IncomingRequest incoming{.Method = request.method_string(),
                                 .Body = std::move(request.body()),
                                 .IsFromLoopback = _connection.Place->IsFromLoopback,
                                 .PeerAddress = _connection.Place->Address,
                                 .IsSecure = _connection.Tls != nullptr};
        incoming.SetTarget(request.target());
        for (const auto& field : request) incoming.Headers.Set(field.name_string(), field.value());
        return incoming;
    }

    void Fail(ErrorCode error) {
        // All of Beast's HTTP errors share one category, so any of its codes serves to recognise
        // it. The end of the stream is a peer that left between requests; that and transport
        // errors get no reply.
        const bool isMalformed = error.category() == make_error_code(Http::error::bad_method).category() &&
                                 error != Http::error::end_of_stream;
        if (isMalformed)
            Refuse(error == Http::error::body_limit ? HttpStatus::PayloadTooLarge : HttpStatus::BadRequest);
    }

    void Refuse(int status) { Reply({.Status = status}, false); }

    void Reply(HttpResponse response, bool keepsAlive, bool hasBody = true) {
        _keepsAlive = keepsAlive;
        // Kept in a member because the asynchronous write reads from it until `Replied` runs.
        _output = FormatHead(response, keepsAlive);
        if (hasBody) _output += response.Body;
        _stream.ExpireAfter(_limits.TransferTimeout);
        boost::asio::async_write(_stream, boost::asio::buffer(_output), Then(&HttpConnection::Replied));
    }

    void Replied() {
        // Swapping frees the memory, which clearing would not. An empty output also tells `Stop`
        // that no reply is being written.
        std::string().swap(_output);
        if (_keepsAlive) return AwaitRequest();
        _stream.LimitReading(BudgetFor(_limits.MaxBodySize));
        // The empty handler exists to keep the connection alive until the shutdown has finished.
        _stream.ShutDown([self = shared_from_this()](ErrorCode) {});
    }

    void Stop() {
        // With a reply under way, this makes `Replied` shut down instead of awaiting another
        // request.
        _keepsAlive = false;
        _output.empty() ? _stream.Close() : _stream.BeginClosing();
    }

    // Must stay the first member, since the references and limiters below are initialised from it.
    AcceptedConnection _connection;
    Stream& _stream;
    const ListenerLimits& _limits;

    Beast::flat_buffer _input;
    std::optional<Http::request_parser<Http::string_body>> _parser;
    RateLimiter _requestLimiter;
    RateLimiter _bodyLimiter;
    /// The reply that is being written.
    std::string _output;
    bool _keepsAlive = true;
};

} // namespace

void ServeHttp(AcceptedConnection connection) {
    // The temporary pointer goes at the end of this statement; from then on only the handlers that
    // `Start` has set up hold the connection.
    std::make_shared<HttpConnection>(std::move(connection))->Start();
}

} // namespace Platform::Net
