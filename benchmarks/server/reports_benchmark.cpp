#include <filesystem>

#include <benchmark/benchmark.h>

#include "server/server.h"
#include "tests/support/files/temporary_folder.h"
#include "tests/support/server/rest_player.h"

namespace {

using namespace LocalServer::Shared;
using Platform::Guid;

/// One account reports games against its bot, each of a new room, as fast as it can: how much the stored file grows,
/// and whether a repeat of each of them pays anything.
void ReportsOfOneAccount(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const Testing::TemporaryFolder folder;
        const Platform::ManualClock clock{Platform::DateTime::Parse("2026-03-01T12:00:00Z")};
        const auto file = folder.Path() / "server.db";
        std::uintmax_t before = 0;
        std::string paid;
        std::string afterRepeats;
        {
            LocalServer::Server server(clock, {.DatabaseFile = file, .Seed = 1});
            Testing::RestPlayer player(Testing::ConnectTo(server), "device-of-ada");
            before = std::filesystem::file_size(file);
            std::vector<Guid> rooms;
            for (int report = 0; report < count; ++report) {
                // The longest code that a report may echo.
                const RoomDefinitionModel won{.GameCode = std::string(64, 'x'),
                                              .RoomId = rooms.emplace_back(Guid::NewGuid()),
                                              .WinnerUserId = player.Id};
                player.Post<RoomDefinitionModel>("game/game-end", won);
            }
            paid = Platform::ToJson(player.User());
            for (const Guid room : rooms)
                player.Send("game/game-end",
                            Platform::ToJson(RoomDefinitionModel{.RoomId = room, .WinnerUserId = player.Id}));
            afterRepeats = Platform::ToJson(player.User());
        }
        state.counters["grown_MB"] = static_cast<double>(std::filesystem::file_size(file) - before) / 1e6;
        state.counters["repeats_paid"] = paid == afterRepeats ? 0 : 1;
    }
}

BENCHMARK(ReportsOfOneAccount)->Arg(10'000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
