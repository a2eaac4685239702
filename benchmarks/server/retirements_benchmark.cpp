#include <benchmark/benchmark.h>

#include "platform/net/hub/hub_protocol.h"
#include "platform/net/memory/memory_network.h"
#include "tests/support/files/temporary_folder.h"
#include "tests/support/hub/hub_player.h"
#include "tests/support/server/rest_player.h"

namespace {

using namespace Platform::Net;

constexpr const char* HubUrl = "http://hub.test";

/// What the benchmark measures, alone, so that callgrind can count its instructions by name
/// (`--toggle-collect='*LogInAndTick*'`): a login that retires a token, and the tick that closes what it held.
[[gnu::noinline]] void LogInAndTick(Testing::RestPlayer& device, LocalServer::Server& server) {
    device.LogIn();
    server.Tick();
}

/// One device logs in again and again, and each login retires its oldest token, while so many other users sit on the
/// hub with nothing to say. The server keeps its accounts in a file, as the program does.
void RetiringLoginBesideIdleConnections(benchmark::State& state) {
    const Testing::TemporaryFolder folder;
    const Platform::ManualClock clock{Platform::DateTime::Parse("2026-03-01T12:00:00Z")};
    LocalServer::Server server(clock, {.DatabaseFile = folder.Path() / "server.db", .Seed = 1});
    MemoryNetwork network(clock);
    network.Serve(HubUrl, server.HubEndpoint());

    std::vector<std::unique_ptr<IClientSocket>> idle;
    for (std::int64_t user = 0; user < state.range(); ++user) {
        const Testing::RestPlayer player(Testing::ConnectTo(server), fmt::format("idle device {}", user));
        idle.push_back(network.Connect(Testing::HubPlayer::AddressOf(HubUrl, player.Token)));
        idle.back()->Send(EncodeHandshakeRequest());
    }
    network.Poll();
    server.Tick();

    Testing::RestPlayer device(Testing::ConnectTo(server), "device that starts again and again");
    for (std::int64_t login = 1; login < LocalServer::MostLiveTokens; ++login) device.LogIn();
    const std::uint64_t statementsBefore = server.Database.StatementsRun();
    for (auto _ : state) LogInAndTick(device, server);
    const std::uint64_t statements = server.Database.StatementsRun() - statementsBefore;

    network.Poll();
    std::int64_t open = 0;
    for (const auto& socket : idle) {
        bool isClosed = false;
        while (const auto event = socket->Receive()) isClosed |= std::holds_alternative<SocketClosed>(*event);
        open += isClosed ? 0 : 1;
    }
    if (open != state.range()) return state.SkipWithError(fmt::format("Only {} stayed connected.", open).c_str());
    state.counters = {
        {"Connections", static_cast<double>(open)},
        {"StatementsPerLogin", static_cast<double>(statements) / static_cast<double>(state.iterations())}};
}

BENCHMARK(RetiringLoginBesideIdleConnections)
    ->Arg(0)
    ->Arg(300)
    ->Arg(900)
    ->Iterations(500)
    ->Unit(benchmark::kMillisecond);

} // namespace
