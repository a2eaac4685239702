/*
 * Plays both the HTTP and the socket side of a server from one object, recording each request and
 * upgrade before deciding its answer. The endpoint holds pointers to this object, so the object
 * must outlive it.
 */
#include "tests/support/net/scripted_server.h"

namespace Testing {

using namespace Platform::Net;

void ScriptedServer::Peer::OnText(std::string_view text) {
    Texts.emplace_back(text);
    if (React) React(*this, text);
}

Endpoint ScriptedServer::Endpoint() {
    return {.Http = this, .Sockets = this, .OnError = [this](std::string_view error) { Errors.emplace_back(error); }};
}

HttpResponse ScriptedServer::Answer(const IncomingRequest& request) {
    Requests.push_back(request);
    return OnRequest ? OnRequest(request) : HttpResponse{.Body = request.Body};
}

UpgradeAnswer ScriptedServer::Upgrade(const IncomingRequest& request, std::shared_ptr<ISocket> socket) {
    Requests.push_back(request);
    // This goes out before the refusal is decided, so a refused upgrade has been sent the greeting
    // too.
    if (!Greeting.empty()) socket->Send(Greeting);
    if (Refuses || (RefusesUpgrade && RefusesUpgrade(request))) return HttpResponse{.Status = HttpStatus::Unauthorized};

    const auto peer = Peers.emplace_back(std::make_shared<Peer>());
    peer->Socket = std::move(socket);
    peer->React = OnText;
    return peer;
}

} // namespace Testing
