#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/core/clock.h"
#include "platform/net/http/http_handler.h"

namespace LocalServer {

/// A reason to answer with a status other than 200.
class Rejection : public std::runtime_error {
public:
    Rejection(int status, const char* text) : std::runtime_error(text), Status(status) {}

    int Status;
};

/// Hands each request to the handler of its path, and turns what a handler throws into the reply that the client
/// expects: a `Refusal` into an error message with status 200, a `Rejection` into its status, a `JsonError` into 400.
class Router final : public Platform::Net::IHttpHandler {
public:
    using Handler = std::function<Platform::Net::HttpResponse(const Platform::Net::IncomingRequest&)>;

    explicit Router(const Platform::IClock& clock) : _clock(clock) {}

    /// Matches wait while a body is parsed, so a route takes no larger one than it needs.
    void Add(std::string method, std::string path, std::size_t maxBodySize, Handler handler);
    Platform::Net::HttpResponse Answer(const Platform::Net::IncomingRequest& request) override;

private:
    struct Route {
        std::string Method;
        std::size_t MaxBodySize;
        Handler Handle;
    };

    Platform::Net::HttpResponse Dispatch(const Platform::Net::IncomingRequest& request) const;
    Platform::Net::HttpResponse Failure(int status, std::string_view code, std::string_view text) const;

    const Platform::IClock& _clock;
    std::map<std::string, Route> _routes;
};

} // namespace LocalServer
