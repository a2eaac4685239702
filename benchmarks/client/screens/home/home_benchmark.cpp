#include <benchmark/benchmark.h>

#include "client/app/names/screen_names.h"
#include "client/framework/screen/i_single_screen_service.h"
#include "tests/support/world/world.h"

namespace Game {
namespace {

/// From the request until the screen stands ready. Its sprites do not count: the game makes them in the background.
void OpenHome(benchmark::State& state) {
    Testing::World world;
    Testing::TestClient& client = world.BootClient();
    auto& screens = client.GetService<ISingleScreenService>();

    for (auto _ : state) {
        state.PauseTiming();
        screens.OpenScreen(ScreenNames::UpdateRequired);
        world.StepFor(200ms);
        state.ResumeTiming();

        screens.OpenScreen(ScreenNames::Home);
        world.StepUntil([&client] { return client.IsShown("PlayButton"); });
    }
}
BENCHMARK(OpenHome)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Game
