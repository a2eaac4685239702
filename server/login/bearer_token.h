#pragma once

#include <string>

#include "platform/core/text.h"
#include "platform/net/http/http_handler.h"

namespace LocalServer {

/// The token of a request's "Authorization" header; empty without one.
inline std::string BearerTokenOf(const Platform::Net::IncomingRequest& request) {
    constexpr std::string_view Scheme = "Bearer ";
    const std::string header = request.Headers.Find("Authorization").value_or("");
    const bool isBearer = Platform::EqualsIgnoringAsciiCase(header.substr(0, Scheme.size()), Scheme);
    return isBearer ? header.substr(Scheme.size()) : "";
}

} // namespace LocalServer
