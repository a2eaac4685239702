/*
 * Joins a client to an in-memory network, which serves as two of its three connection parts while
 * this link answers for reachability. Replies can be replaced and hub messages injected on the way
 * to the client.
 */
#include "tests/support/link/memory_link.h"

#include "platform/net/hub/hub_protocol.h"

namespace Testing {

using namespace Platform::Net;

MemoryLink::MemoryLink(const Platform::IClock& clock) : Network(clock) {
    Settings.Servers[Game::SelectedEnvironment] = {.Api = std::string(ApiUrl), .Hub = std::string(HubUrl)};
}

void MemoryLink::ProvideTo(Platform::Engine::Engine& engine) {
    Game::Network::ProvideConnectionModules(engine, Settings, {Network, Network, *this});
}

void MemoryLink::AnswerWith(int status, std::string body, std::string urlPart) {
    // Captures by copy, because the function outlives this call.
    Conditions().AlterResult = [=](const HttpRequest& request, HttpResult& result) {
        if (request.Url.find(urlPart) != std::string::npos) result = {.Response = {.Status = status, .Body = body}};
    };
}

void MemoryLink::InjectGameMessage(int tag, std::string_view payloadJson) {
    // Tag 7 with the payload {"a":1} becomes [7,{"message":{"a":1}}].
    Network.InjectText(
        EncodeInvocationOfList("SendGameMessage", fmt::format(R"([{},{{"message":{}}}])", tag, payloadJson)));
}

std::optional<NetworkReachability> MemoryLink::Check() {
    return Conditions().IsCut ? NetworkReachability::NotReachable : Reachability;
}

} // namespace Testing
