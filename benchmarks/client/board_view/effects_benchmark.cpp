#include <algorithm>
#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "platform/core/clock.h"
#include "platform/engine/render/renderer.h"
#include "tests/support/match/match_fixture.h"

namespace Game::Gameplay {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

struct FrameCosts {
    std::vector<double> Frames;
    std::vector<double> TextureWrites;
};

/// A freshly started client on the whole match screen, in which no effect has played yet.
class FirstMatch final : public Testing::MatchFixture {
public:
    explicit FirstMatch(Testing::MatchOptions options) {
        constexpr int OpeningFrames = 120;
        Backend().SetLive(true);
        GetService<Tutorial::IGameTutorialService>().CompleteTutorial();
        options.IsRivalBot = false;
        options.ShowsScreen = true;
        StartMatch(options);

        FrameCosts opening;
        Play(OpeningFrames, opening);
    }

    ~FirstMatch() override { ShutDown(); }

    /// Notes the cost of each frame: its step, and all of the drawing that comes before SDL. Filling textures is the
    /// graphics driver's work in a window, and the headless display's here: it is noted apart.
    void Play(int frames, FrameCosts& costs) {
        for (int frame = 0; frame < frames; ++frame) {
            const auto start = Platform::ThreadTime();
            const auto written = Backend().TextureWriteTime();
            Step();
            benchmark::DoNotOptimize(GetEngine().Get<Renderer>().Build());
            const Milliseconds writing = Backend().TextureWriteTime() - written;
            costs.Frames.push_back((Milliseconds(Platform::ThreadTime() - start) - writing).count());
            costs.TextureWrites.push_back(writing.count());

            // The thread that makes sprites gets the time that it has in a window.
            std::this_thread::sleep_for(std::chrono::duration<float>(FrameSeconds));
        }
    }

private:
    void TestBody() override {}
};

void Report(benchmark::State& state, FrameCosts costs) {
    std::ranges::sort(costs.Frames);
    state.counters["median ms"] = costs.Frames.at(costs.Frames.size() / 2);
    state.counters["p99 ms"] = costs.Frames.at(costs.Frames.size() * 99 / 100);
    state.counters["worst ms"] = costs.Frames.back();
    state.counters["worst texture writes ms"] = std::ranges::max(costs.TextureWrites);
}

constexpr int EffectFrames = 180;
constexpr int Matches = 3;

/// Two lightnings send out 24 rays, and set off the other special pieces: nearly the whole board goes at once.
void TheHeaviestCombinationAtItsFirstUse(benchmark::State& state) {
    const Testing::BoardPicture board{
        ".  Y* .  .  .  Y+ . ", "Y| .  .  .  .  .  R-", ".  .  B* R! .  .  . ", ".  .  .  B! .  R* . ",
        "R+ .  .  .  .  .  . ", ".  .  Y- .  .  .  B|", ".  R* .  .  Y! .  . ",
    };
    FrameCosts costs;
    for (auto _ : state) {
        FirstMatch match({.Board = board});
        match.Swap({3, 4}, {3, 3});
        match.Play(EffectFrames, costs);
    }
    Report(state, std::move(costs));
}
BENCHMARK(TheHeaviestCombinationAtItsFirstUse)->Iterations(Matches)->Unit(benchmark::kSecond);

void ABoosterAtItsFirstUse(benchmark::State& state) {
    const auto booster = static_cast<BoosterType>(state.range());
    FrameCosts costs;
    for (auto _ : state) {
        FirstMatch match({.MyBooster = booster});
        match.UseBooster({3, 3});
        match.Play(EffectFrames, costs);
    }
    state.SetLabel(fmt::format("{}", booster));
    Report(state, std::move(costs));
}
BENCHMARK(ABoosterAtItsFirstUse)
    ->DenseRange(ToNumber(BoosterType::Thunder), ToNumber(BoosterType::Salvo))
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace Game::Gameplay
