/*
 * Runs a server's request and upgrade handlers so that an exception, or an answer that fails a
 * check, becomes status 500. Answer and Upgrade prepare that failure first, and the work they pass
 * to Guard replaces it only after both handler and check have succeeded.
 */
#include "platform/net/endpoint/endpoint.h"

#include <stdexcept>

namespace Platform::Net {
namespace {

HttpResponse Checked(HttpResponse response) {
    if (!response.Headers.AreWellFormed()) throw std::logic_error("A reply has a malformed header.");
    return response;
}

UpgradeAnswer Checked(UpgradeAnswer answer) {
    // A refusal goes out as an ordinary reply, so its headers are checked in the same way.
    if (auto* refusal = std::get_if<HttpResponse>(&answer)) return Checked(std::move(*refusal));
    if (!std::get<std::shared_ptr<ISocketReceiver>>(answer)) throw std::logic_error("An upgrade has no receiver.");
    return answer;
}

} // namespace

HttpResponse Endpoint::Answer(const IncomingRequest& request) const {
    if (!Http) return {.Status = HttpStatus::NotFound};
    HttpResponse response{.Status = HttpStatus::InternalServerError};
    Guard([&] { response = Checked(Http->Answer(request)); });
    return response;
}

UpgradeAnswer Endpoint::Upgrade(const IncomingRequest& request, std::shared_ptr<ISocket> socket) const {
    if (!Sockets) return HttpResponse{.Status = HttpStatus::NotFound};
    UpgradeAnswer answer = HttpResponse{.Status = HttpStatus::InternalServerError};
    Guard([&] { answer = Checked(Sockets->Upgrade(request, std::move(socket))); });
    return answer;
}

bool Endpoint::Guard(const std::function<void()>& work) const {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        // The listener is optional; without one, a failure shows only in the returned value.
        if (OnError) OnError(error.what());
        return false;
    }
}

} // namespace Platform::Net
