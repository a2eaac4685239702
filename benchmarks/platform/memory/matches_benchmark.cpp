#include <cstdlib>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/engine/render/renderer.h"
#include "tests/support/world/matches.h"

namespace Testing {
namespace {

/// A figure from /proc/self/status, in megabytes.
double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error("The system reports no " + field + ".");
}

int MatchCount() {
    const char* count = std::getenv("GLIMORA_MATCHES");
    return count ? std::stoi(count) : 50;
}

/// The whole client, drawing every frame as a window does, through one whole match after another. The textures are
/// in this process, as with a driver that draws in software; a graphics card's own memory would not count.
void MemoryOverMatches(benchmark::State& state) {
    const int matches = MatchCount();
    for (auto _ : state) {
        World world;
        TestClient& client = world.AddClient();
        client.Backend().SetLive(true);
        world.Boot(client);
        double atlasPeak = 0;
        world.AfterFrame = [&] {
            if (!client.IsRunning()) return;
            auto& renderer = client.GetEngine().Get<Platform::Engine::Renderer>();
            benchmark::DoNotOptimize(renderer.Build());
            atlasPeak = std::max(atlasPeak, static_cast<double>(renderer.GetAtlas().Bytes()) / (1 << 20));
        };

        double afterFirst = 0;
        for (int match = 1; match <= matches; ++match) {
            StartSinglePlayerMatch(world, client, Game::GameMode::Classic, match);
            PlayToEnd(world, {&client});
            LeaveMatch(world, client);
            world.StepFor(std::chrono::seconds(5));
            if (match == 1) afterFirst = StatusMegabytes("VmRSS");
        }
        state.counters["matches"] = matches;
        state.counters["peak MB"] = StatusMegabytes("VmHWM");
        state.counters["after first MB"] = afterFirst;
        state.counters["after last MB"] = StatusMegabytes("VmRSS");
        state.counters["atlas peak MB"] = atlasPeak;
        world.AfterFrame = {};
        if (const auto errors = world.End(); !errors.empty()) state.SkipWithError(errors.front().c_str());
    }
}
BENCHMARK(MemoryOverMatches)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Testing
