/*
 * Checks whether a request can be sent, words its failures, and delivers its result to a callback
 * at most once. The caller's HttpCall owns the callback and the client's Completion only watches
 * it, so dropping the call cancels it.
 */
#include "platform/net/http/http_client.h"

#include <utility>

#include "platform/core/text.h"
#include "platform/net/url/url.h"

namespace Platform::Net {

bool HttpRequest::IsWellFormed() const {
    const bool isHttp = ToLowerAscii(Url).starts_with("http") && Net::Url::TryParse(Url);
    return isHttp && IsHttpToken(Method) && Headers.AreWellFormed();
}

std::string_view Describe(HttpFailure failure) {
    switch (failure) {
        case HttpFailure::Malformed: return "The address or a header cannot be used.";
        case HttpFailure::Unreachable: return "The server cannot be reached.";
        case HttpFailure::Untrusted: return "No trusted connection to the server could be made.";
        case HttpFailure::TimedOut: return "The request timed out.";
        case HttpFailure::TooLarge: return "The reply is too large.";
        case HttpFailure::Broken: break;
    }
    return "The transfer broke off.";
}

bool HttpCall::Completion::IsAwaited() const {
    // The lock fails after a cancel; after completion the function is still there but empty.
    const auto callback = _callback.lock();
    return callback && *callback;
}

void HttpCall::Completion::Complete(HttpResult result) const {
    if (!IsAwaited()) return;
    // The callback is moved out before it runs, so it may destroy its own call, and a second
    // Complete finds nothing to run.
    const auto callback = std::exchange(*_callback.lock(), nullptr);
    callback(std::move(result));
}

} // namespace Platform::Net
