#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/date_time.h"
#include "platform/core/enumeration.h"
#include "platform/net/http/http_response.h"

namespace Platform::Net {

struct HttpRequest {
    /// Whether the method, the headers and the address, which must be http or https, can be sent.
    bool IsWellFormed() const;
    bool HasBody() const { return Method != "GET" && Method != "HEAD"; }

    std::string Method = "GET";
    std::string Url;
    HttpHeaders Headers;
    /// Not sent with GET and HEAD.
    std::string Body;
    /// For the whole transfer, from looking up the host to the reply's last byte.
    TimeSpan Timeout = std::chrono::seconds(10);
    std::size_t MaxReplySize = 8 << 20;
};

ENUMERATION(HttpFailure, Malformed, Unreachable, Untrusted, TimedOut, TooLarge, Broken);

/// A sentence for the log.
std::string_view Describe(HttpFailure failure);

/// How a request ended. A whole reply is no failure, whatever its status.
struct HttpResult {
    static HttpResult Failed(HttpFailure failure) { return {.Failure = failure}; }

    bool IsSuccess() const { return !Failure && Response.IsSuccess(); }

    std::optional<HttpFailure> Failure;
    /// After a failure, as much as had arrived: the status is 0 if none had.
    HttpResponse Response{.Status = 0};
};

using HttpCallback = std::function<void(HttpResult)>;

/// A request under way. Destroying it cancels the request. It may outlive its client, and be destroyed by its callback.
class [[nodiscard]] HttpCall {
public:
    /// The client's end of a call.
    class Completion {
    public:
        explicit Completion(const HttpCall& call) : _callback(call._callback) {}

        /// False once the call is cancelled or complete.
        bool IsAwaited() const;
        /// Runs the callback, if the call is still awaited.
        void Complete(HttpResult result) const;

    private:
        std::weak_ptr<HttpCallback> _callback;
    };

    HttpCall() = default;
    explicit HttpCall(HttpCallback callback) : _callback(std::make_shared<HttpCallback>(std::move(callback))) {}
    HttpCall(HttpCall&&) = default;
    HttpCall& operator=(HttpCall&&) = default;

    /// Whether the callback is still to come.
    bool IsPending() const { return _callback && *_callback; }
    void Cancel() { _callback.reset(); }

private:
    std::shared_ptr<HttpCallback> _callback;
};

/// Makes requests for one thread, and never blocks it.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    /// Starts at once. The callback runs once, inside a later `Poll`, also for a request that cannot be sent.
    virtual HttpCall Send(HttpRequest request, HttpCallback onResult) = 0;

    /// Moves the transfers on and runs the callbacks of those that ended. Call it every frame. When a callback throws,
    /// the exception passes through and the other callbacks wait for the next call.
    virtual void Poll() = 0;
};

} // namespace Platform::Net
