#pragma once

#include <cstdint>
#include <string>

#include "client/framework/framework_namespace.h"

namespace Com::Orbelin::Framework {

/// Fired for every reply with a status of success, in the frame in which it arrives.
struct ApiResponseReceivedEvent {
    /// The request's path.
    std::string Uri;
    std::string Body;
    /// Whole milliseconds from the request to the reply.
    double Time = 0;
};

/// A call brought no reply that can be used. With neither flag set, the reply could not be read.
struct NetworkError {
    std::string ToString() const;

    bool IsHttpError = false;
    bool IsNetworkError = false;
    std::int64_t StatusCode = 0;
    std::string ServerMessage;
    /// As much of the reply as arrived, with its secrets masked.
    std::string Response;
    std::string ExceptionMessage;
};

struct UpdateTokenEvent {
    std::string Token;
};

/// The server would not take the token that a request carried: it has expired, or was retired.
struct TokenRefusedEvent {
    std::string Token;
    /// The hub refused it, not a call.
    bool IsByHub = false;
};

/// A call that carried the token has been answered with success.
struct TokenAcceptedEvent {
    std::string Token;
};

} // namespace Com::Orbelin::Framework
