#pragma once

#include <string>
#include <string_view>

#include "platform/net/http/http_response.h"
#include "platform/net/url/query.h"

namespace Platform::Net {

/// A request as a server receives it.
struct IncomingRequest {
    /// Sets the path and the query from "/path?query".
    void SetTarget(std::string_view target);

    std::string Method = "GET";
    /// As it was sent, escapes included, without the question mark.
    std::string Path;
    QueryPairs Query;
    HttpHeaders Headers;
    std::string Body;
    /// Known from the connection, never from a header.
    bool IsFromLoopback = false;
    /// The peer's IP address, from the connection too.
    std::string PeerAddress;
    bool IsSecure = false;
};

class IHttpHandler {
public:
    virtual ~IHttpHandler() = default;

    /// An exception is answered with status 500. The header "Connection: close" ends the connection after the reply.
    virtual HttpResponse Answer(const IncomingRequest& request) = 0;
};

} // namespace Platform::Net
