#include <benchmark/benchmark.h>

#include "client/services/analytics/analytics_host.h"
#include "client/services/analytics/i_analytics_service.h"
#include "tests/support/world/real_sdks.h"
#include "tests/support/world/world.h"

namespace Game::Analytics {
namespace {

/// Few enough for the store to take them all.
constexpr int Events = 1000;

/// What the frame pays for one report with a number of attributes of its own. The worker is asleep before each, as it
/// is in the game.
void RecordEvent(benchmark::State& state) {
    Testing::World world;
    Testing::TestClient& client = world.AddClient();
    Testing::RealSdks sdks(client, world.Clock);
    world.Boot(client);

    CustomAttributes attributes;
    for (int index = 0; index < state.range(0); ++index) attributes.emplace_back(fmt::format("count{}", index), index);
    auto& analytics = client.GetService<IAnalyticsService>();
    auto& sdk = client.GetEngine().Get<AnalyticsHost>().GetSdk();

    for (auto _ : state) {
        sdk.WaitForWorkers();
        const auto start = std::chrono::steady_clock::now();
        analytics.SendGameWinEvent(attributes);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (!world.End().empty()) state.SkipWithError("Errors were logged.");
}
// A game's result, with 37, is the largest report.
BENCHMARK(RecordEvent)->Arg(0)->Arg(37)->Iterations(Events)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Game::Analytics
