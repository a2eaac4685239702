// What a client sends the local server's hub. The input is the text of its socket messages, one per line, of a player
// who has logged in; after each of the first sixty the server runs for a second, after the rest for one tick. A search
// that lasts finds a bot, so the messages of a whole match reach the server's room and its rules.
//
// A room passes on the errors that its rules log, and they log each move that a player may not make: those lines are
// the rules' answer to bad input. Every other failure that the server reports is a finding.

#include <cstdint>

#include "fuzz/support/input.h"
#include "fuzz/support/server/fuzzed_server.h"
#include "platform/net/memory/memory_network.h"

namespace {

using namespace Platform;
using namespace Platform::Net;

constexpr std::string_view HubUrl = "http://hub.test";
/// Long enough for a bot and a few turns; longer, and one input could outlast the fuzzer's patience.
constexpr int LongestSeconds = 60;

bool IsRulesRefusal(std::string_view failure) {
    return failure.starts_with("Room ") && failure.find("The result could not be paid") == std::string_view::npos;
}

void Run(Fuzz::FuzzedServer& world, MemoryNetwork& network, IClientSocket* socket, TimeSpan time) {
    for (TimeSpan run{}; run < time; run += LocalServer::Server::TickInterval) {
        network.Poll();
        world.Server.Tick();
        while (socket && socket->Receive()) {
        }
        world.Clock.Advance(LocalServer::Server::TickInterval);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::FuzzedServer world(IsRulesRefusal);
    MemoryNetwork network(world.Clock);
    network.Serve(HubUrl, world.Server.HubEndpoint());
    auto socket = network.Connect(
        fmt::format("{}/signalr-hubs/client?access_token={}&resume=False", HubUrl, world.Player.Token.value()));

    int line = 0;
    for (std::string_view input = Fuzz::TextOf(data, size); !input.empty(); ++line) {
        socket->Send(std::string(Fuzz::TakeLine(input)));
        Run(world, network, socket.get(), line < LongestSeconds ? std::chrono::seconds(1) : TimeSpan(1));
    }
    socket.reset();
    Run(world, network, nullptr, std::chrono::seconds(1));
    return 0;
}
