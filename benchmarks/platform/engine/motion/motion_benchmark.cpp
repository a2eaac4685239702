/*
 * Measures one engine step while many copies of a small template are in motion, by tween
 * sequences, by animator clips or by particles. A shared routine parses the YAML, makes the copies
 * and times the steps alone.
 */
#include <benchmark/benchmark.h>

#include "platform/engine/assets/asset_library.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_settings.h"
#include "platform/engine/tween/tweens.h"

namespace Platform::Engine {
namespace {

constexpr float FrameSeconds = 1.0f / 60;

// Runs `start` once on each copy before timing; null skips it. As a plain function pointer it
// takes only lambdas without captures.
void StepCopies(benchmark::State& state, std::string_view yaml, int copies, void (*start)(SceneObject&) = nullptr) {
    Engine engine(EngineSettings{});
    const Template source = engine.Assets().ParseTemplate(yaml, "Copy");
    for (int copy = 0; copy < copies; ++copy) {
        SceneObject& object = source.Instantiate();
        if (start) start(object);
    }
    for (auto _ : state) engine.Step(FrameSeconds);
}

void Step500Sequences(benchmark::State& state) {
    StepCopies(state, "name: Piece", 500, [](SceneObject& piece) {
        // One round lasts 0.4 + 0.2 = 0.6 s, or 36 steps, so without the loop later iterations
        // would step finished sequences.
        Sequence(piece).Append(TweenPosition(piece, {3, 4}, 0.4f)).Append(TweenScale(piece, 0, 0.2f)).LoopForever();
    });
}
BENCHMARK(Step500Sequences)->Unit(benchmark::kMicrosecond);

void Step100Clips(benchmark::State& state) {
    StepCopies(state, R"(animator: {initial: Hop, clips: {Hop: {loop: true, y: [[0, 0], [0.2, 1, OutQuad], [0.4, 0]],
                                                                scale: [[0, 1], [0.4, [1.2, 0.8], OutBack]]}}})",
               100);
}
BENCHMARK(Step100Clips)->Unit(benchmark::kMicrosecond);

void Step2000Particles(benchmark::State& state) {
    StepCopies(state, "particles: {rate: 40, prewarm: true, speed: [3, 8], drag: 2, gravity: [0, -9], align: true}",
               50);
}
BENCHMARK(Step2000Particles)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Platform::Engine
