/*
 * Runs either side of a WebSocket over a stream and reports opening, texts and closing as events.
 * Each completed read starts the next, while outgoing texts wait in a queue and are written one at
 * a time. Pending operations hold the object, so it lives as long as there is work under way.
 * Failures and orderly closes meet in one final step, which closes the stream and gives up the
 * event callback.
 */
#include "platform/net/transport/web_socket.h"

#include <list>

#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

namespace Platform::Net {
namespace {

namespace Beast = boost::beast;

class WebSocket final : public IWebSocket, public std::enable_shared_from_this<WebSocket> {
public:
    WebSocket(std::shared_ptr<Stream> stream, const WebSocketLimits& limits)
        : _stream(std::move(stream)), _frames(std::in_place, *_stream), _limits(limits) {
        _frames->read_message_max(limits.MaxMessageSize);
        // Each text goes out as a single frame.
        _frames->auto_fragment(false);
    }

    void Accept(const BeastRequest& upgrade, OnEvent onEvent) override {
        _onEvent = std::move(onEvent);
        _frames->async_accept(upgrade, Then(&WebSocket::Opened));
    }

    void Connect(const Url& url, std::shared_ptr<TlsContext> tls, OnEvent onEvent) override {
        _onEvent = std::move(onEvent);
        _stream->Connect(url, std::move(tls), [self = shared_from_this(), url](ErrorCode error) {
            error ? self->End(error) : self->RequestUpgrade(url);
        });
    }

    void Send(std::string text) override {
        if (!IsInUse()) return;
        _unsentBytes += text.size();
        // A lone text may exceed the limit, which is meant for a backlog. With a limit of 1,024
        // KiB and 900 KiB waiting, another 200 KiB makes 1,100 and drops the connection.
        if (!_unsent.empty() && _unsentBytes > _limits.MaxUnsentBytes) return Drop("The peer does not read.");
        _unsent.push_back(std::move(text));
        Flush();
    }

    void Close() override {
        if (!IsInUse()) return;
        // From here on no text is accepted, so the queue can only shrink, and the close frame
        // follows its last entry.
        _isClosing = true;
        _stream->BeginClosing();
        Flush();
    }

    void Drop(std::string error) override {
        if (!_error) _error = std::move(error);
        // Sends no event itself. The operation under way fails on the closed stream and leads to
        // End, which reports the error kept here.
        _stream->Close();
    }

private:
    template <class... Results>
    std::function<void(Results...)> Then(void (WebSocket::*step)(Results...)) {
        return std::bind_front(step, shared_from_this());
    }

    bool IsInUse() const { return !_isClosing && !_stream->IsClosed(); }

    void RequestUpgrade(const Url& url) {
        // The handshake fills in the response, so the callback keeps it alive until then.
        const auto response = std::make_shared<Beast::websocket::response_type>();
        _frames->async_handshake(*response, url.Authority(), url.Target,
                                 [self = shared_from_this(), response](ErrorCode error) {
                                     if (error == Beast::websocket::error::upgrade_declined) {
                                         SocketClosed refusal = SocketClosed::Refused(response->result_int());
                                         // Set before Opened passes the error to End, which keeps
                                         // an existing message instead of writing its general one.
                                         self->_error = std::move(refusal.Error);
                                         self->_refusalStatus = refusal.RefusalStatus;
                                         self->_isServerAbsent = refusal.IsServerAbsent;
                                     }
                                     self->Opened(error);
                                 });
    }

    void Opened(ErrorCode error) {
        if (error) return End(error);
        _mayWrite = true;
        // Comes before the first read, so the receiver learns of the opening ahead of any text.
        // Flush then sends what was queued earlier.
        _onEvent(SocketOpened{});
        Flush();
        Read();
    }

    void Read() {
        // A drop between two reads leaves no pending read to fail, so the end is reported here.
        if (_stream->IsClosed()) return End(boost::asio::error::connection_aborted);
        if (_limits.IdleTimeout) _stream->ExpireAfter(*_limits.IdleTimeout);
        _frames->async_read(_message, Then(&WebSocket::Received));
    }

    void Received(ErrorCode error, std::size_t) {
        if (error) return End(error);
        // After this drop IsInUse is false, so the message is not delivered, and Read then ends
        // the socket.
        if (!_frames->got_text()) Drop("The peer sent a message that is not text.");

        auto text = Beast::buffers_to_string(_message.data());
        // Beast appends to the buffer, so the old message has to go before the next read.
        _message = {};
        if (IsInUse()) _onEvent(SocketText{std::move(text)});
        // Reading goes on while closing, because the peer's close frame arrives this way.
        Read();
    }

    void Flush() {
        // The permission to write is taken here and given back by Written, which keeps writes from
        // overlapping. After the close frame it is not given back.
        if (!_mayWrite || (_unsent.empty() && !_isClosing)) return;
        _mayWrite = false;
        if (_unsent.empty()) {
            SendClose();
        } else {
            _frames->async_write(boost::asio::buffer(_unsent.front()), Then(&WebSocket::Written));
        }
    }

    void SendClose() {
        _frames->async_close(Beast::websocket::close_code::normal, Then(&WebSocket::End));
        // Leaves the stream's own deadline time to act first. With a time-out of 2 s, that one
        // falls 2 s after closing began, and this one 4 s after the close frame was started.
        _watchdog.expires_after(2 * _stream->CloseTimeout());
        _watchdog.async_wait(Then(&WebSocket::BreakDeadlock));
    }

    // When a bad frame answers a close, Beast's read and close wait for each other, and closing the stream wakes
    // neither. They hold this object, and only let go of it when their own stream is destroyed.
    void BreakDeadlock(ErrorCode isCancelled) {
        if (isCancelled) return;
        End(boost::asio::error::timed_out);
        // Destroys the old frames together with the handlers stuck in them. The handler running
        // now still holds this object.
        _frames.emplace(*_stream);
    }

    // After an error the reading side ends the socket, once it has delivered what had arrived.
    void Written(ErrorCode error, std::size_t) {
        if (error) return;
        _unsentBytes -= _unsent.front().size();
        _unsent.pop_front();
        _mayWrite = true;
        Flush();
    }

    void End(ErrorCode cause) {
        // Once this side is closing, it no longer matters how the connection ends, but an error
        // recorded earlier is still reported.
        const bool isOrderly = _isClosing || cause == Beast::websocket::error::closed;
        if (!_error && !isOrderly) _error = "The connection failed: " + cause.message();
        // The host is there, and nothing listens: the server has stopped, or has not started yet.
        if (cause == boost::asio::error::connection_refused) _isServerAbsent = true;
        _stream->Close();
        _watchdog.cancel();
        // Both the read and the close can end up here. Taking the callback out sends the event
        // once and releases what the callback holds.
        if (const auto onEvent = std::exchange(_onEvent, nullptr))
            onEvent(SocketClosed{_error, _refusalStatus, _isServerAbsent});
    }

    std::shared_ptr<Stream> _stream;
    /// Never empty.
    std::optional<Beast::websocket::stream<Stream&, false>> _frames;
    boost::asio::steady_timer _watchdog{_stream->get_executor()};
    WebSocketLimits _limits;
    OnEvent _onEvent;

    Beast::flat_buffer _message;
    /// The first of them may be being written.
    std::list<std::string> _unsent;
    // Includes the text being written, which is subtracted only when it is done.
    std::size_t _unsentBytes = 0;
    bool _mayWrite = false;
    bool _isClosing = false;
    std::optional<std::string> _error;
    std::optional<int> _refusalStatus;
    bool _isServerAbsent = false;
};

} // namespace

std::shared_ptr<IWebSocket> MakeWebSocket(std::shared_ptr<Stream> stream, const WebSocketLimits& limits) {
    return std::make_shared<WebSocket>(std::move(stream), limits);
}

} // namespace Platform::Net
