#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

#include "client/screens/match/avatars/avatar_view_controller.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "platform/core/clock.h"
#include "platform/engine/assets/asset_library.h"
#include "platform/engine/assets/template.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "tests/support/match/match_fixture.h"

namespace Game::Gameplay {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

struct FrameCosts {
    std::vector<double> Frames;
    std::vector<double> TextureWrites;
    /// Each a change of texture: in a window, a draw of the graphics driver's and a copy of its state.
    std::vector<double> Batches;
};

/// Names of scripts that are shaped, and drawn by fonts of their own.
constexpr std::array<const char*, 4> NamesInScripts = {"می‌خواهم", "क्षत्रिय", "അവന്‍",
                                                       "Ann👩‍💻"};

/// A freshly started client on the whole match screen, in which no effect has played yet.
class FirstMatch final : public Testing::MatchFixture {
public:
    /// With `namesInScripts`, the two players' plates and two more like them show names of other scripts.
    explicit FirstMatch(Testing::MatchOptions options, bool namesInScripts = false) {
        constexpr int OpeningFrames = 120;
        Backend().SetLive(true);
        GetService<Tutorial::IGameTutorialService>().CompleteTutorial();
        options.IsRivalBot = false;
        options.ShowsScreen = true;
        StartMatch(options);
        if (namesInScripts) ShowNamesInScripts();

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
            const std::size_t batches = GetEngine().Get<Renderer>().Build().size();
            const Milliseconds writing = Backend().TextureWriteTime() - written;
            costs.Frames.push_back((Milliseconds(Platform::ThreadTime() - start) - writing).count());
            costs.TextureWrites.push_back(writing.count());
            costs.Batches.push_back(static_cast<double>(batches));

            // The thread that makes sprites gets the time that it has in a window.
            std::this_thread::sleep_for(std::chrono::duration<float>(FrameSeconds));
        }
    }

private:
    void ShowNamesInScripts() {
        SceneObject& safeArea = GetEngine().Scenes().GetWithTag("BoardFlasher").Parent()->Parent()->Child("SafeArea");
        const Template avatar = GetEngine().Assets().GetTemplate("Match/Avatar");
        std::vector<SceneObject*> plates = {&safeArea.Child("PlayerAvatar"), &safeArea.Child("RivalAvatar")};
        for (const float height : {500.0f, -500.0f}) {
            SceneObject& plate = avatar.Instantiate(safeArea);
            plate.Get<RectTransform>().SetAnchoredPosition({0, height});
            plates.push_back(&plate);
        }
        for (std::size_t index = 0; index < plates.size(); ++index) {
            Screens::SetNameInLines(plates[index]->Child("Name").Get<Text>(), NamesInScripts.at(index));
        }
    }

    void TestBody() override {}
};

void Report(benchmark::State& state, FrameCosts costs) {
    std::ranges::sort(costs.Frames);
    state.counters["median ms"] = costs.Frames.at(costs.Frames.size() / 2);
    state.counters["p99 ms"] = costs.Frames.at(costs.Frames.size() * 99 / 100);
    state.counters["worst ms"] = costs.Frames.back();
    state.counters["worst texture writes ms"] = std::ranges::max(costs.TextureWrites);
    std::ranges::sort(costs.Batches);
    state.counters["median batches"] = costs.Batches.at(costs.Batches.size() / 2);
    state.counters["most batches"] = costs.Batches.back();
}

constexpr int EffectFrames = 180;
constexpr int Matches = 3;

const Testing::BoardPicture HeaviestCombination{
    ".  Y* .  .  .  Y+ . ", "Y| .  .  .  .  .  R-", ".  .  B* R! .  .  . ", ".  .  .  B! .  R* . ",
    "R+ .  .  .  .  .  . ", ".  .  Y- .  .  .  B|", ".  R* .  .  Y! .  . ",
};

/// Two lightnings send out 24 rays, and set off the other special pieces: nearly the whole board goes at once.
void TheHeaviestCombinationAtItsFirstUse(benchmark::State& state) {
    FrameCosts costs;
    for (auto _ : state) {
        FirstMatch match({.Board = HeaviestCombination});
        match.Swap({3, 4}, {3, 3});
        match.Play(EffectFrames, costs);
    }
    Report(state, std::move(costs));
}
BENCHMARK(TheHeaviestCombinationAtItsFirstUse)->Iterations(Matches)->Unit(benchmark::kSecond);

/// The same, with four plates that show names in other scripts.
void TheHeaviestCombinationBesideFourNamesInScripts(benchmark::State& state) {
    FrameCosts costs;
    for (auto _ : state) {
        FirstMatch match({.Board = HeaviestCombination}, true);
        match.Swap({3, 4}, {3, 3});
        match.Play(EffectFrames, costs);
    }
    Report(state, std::move(costs));
}
BENCHMARK(TheHeaviestCombinationBesideFourNamesInScripts)->Iterations(Matches)->Unit(benchmark::kSecond);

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
