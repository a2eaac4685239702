/*
 * Looks a request up by its path, checks its method and body size, and runs the stored handler.
 * `Answer` is the outer layer: it calls `Dispatch` and builds each error reply through `Failure`,
 * which wraps the message in an `Envelope` without data. Exceptions of other types pass through to
 * the caller.
 */
#include "server/api/router.h"

#include "server/api/envelope.h"
#include "server/refusal.h"

namespace LocalServer {

using namespace Platform::Net;

void Router::Add(std::string method, std::string path, std::size_t maxBodySize, Handler handler) {
    // The path alone is the key, so one path cannot serve two methods. It is copied rather than
    // moved because the message below still needs it.
    if (!_routes.emplace(path, Route{std::move(method), maxBodySize, std::move(handler)}).second)
        throw std::logic_error("Two handlers for " + path);
}

HttpResponse Router::Answer(const IncomingRequest& request) {
    try {
        return Dispatch(request);
    } catch (const Refusal& refusal) {
        return Failure(HttpStatus::Ok, refusal.Code, refusal.what());
    } catch (const Rejection& rejection) {
        HttpResponse response = Failure(rejection.Status, RefusalCodes::NotAllowed, rejection.what());
        if (rejection.Status == HttpStatus::Unauthorized) response.Headers.Set("WWW-Authenticate", "Bearer");
        return response;
    } catch (const Platform::JsonError& error) {
        HttpResponse response = Failure(HttpStatus::BadRequest, RefusalCodes::InvalidRequest, error.what());
        response.Headers.Set("Connection", "close");
        return response;
    }
}

HttpResponse Router::Dispatch(const IncomingRequest& request) const {
    const auto route = _routes.find(request.Path);
    if (route == _routes.end()) throw Rejection(HttpStatus::NotFound, "There is no such call.");
    if (route->second.Method != request.Method)
        throw Rejection(HttpStatus::MethodNotAllowed, "The call takes another method.");
    // Not status 413, after which the client would send the same analytics batch for ever.
    if (request.Body.size() > route->second.MaxBodySize) throw Platform::JsonError("The body is too large.");
    // A body of exactly `MaxBodySize` bytes gets here; one byte more is answered with status 400.
    return route->second.Handle(request);
}

HttpResponse Router::Failure(int status, std::string_view code, std::string_view text) const {
    const Shared::Message message{std::string(code), std::string(text), Shared::MessageType::Error};
    HttpResponse response = Envelope<Platform::AnyJson>({}, _clock.UtcNow(), {message});
    response.Status = status;
    return response;
}

} // namespace LocalServer
