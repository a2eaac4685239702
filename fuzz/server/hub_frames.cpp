// What a client sends the local server's hub. The input is the text of its socket messages, one per line, of a player
// who has logged in; after each the server runs for a second. A search that lasts finds a bot, so the messages of a
// whole match reach the server's room and its rules.

#include <cstdint>

#include "fuzz/support/input.h"
#include "fuzz/support/server/fuzzed_server.h"
#include "platform/net/memory/memory_network.h"

namespace {

using namespace Platform;
using namespace Platform::Net;

constexpr std::string_view HubUrl = "http://hub.test";

void RunForASecond(Fuzz::FuzzedServer& world, MemoryNetwork& network, IClientSocket* socket) {
    for (TimeSpan run{}; run < std::chrono::seconds(1); run += LocalServer::Server::TickInterval) {
        network.Poll();
        world.Server.Tick();
        while (socket && socket->Receive()) {
        }
        world.Clock.Advance(LocalServer::Server::TickInterval);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::FuzzedServer world;
    MemoryNetwork network(world.Clock);
    network.Serve(HubUrl, world.Server.HubEndpoint());
    auto socket = network.Connect(
        fmt::format("{}/signalr-hubs/client?access_token={}&resume=False", HubUrl, world.Player.Token.value()));

    for (std::string_view input = Fuzz::TextOf(data, size); !input.empty();) {
        socket->Send(std::string(Fuzz::TakeLine(input)));
        RunForASecond(world, network, socket.get());
    }
    socket.reset();
    RunForASecond(world, network, nullptr);
    return 0;
}
