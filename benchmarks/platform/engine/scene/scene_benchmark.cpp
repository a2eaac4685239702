/*
 * Measures the object side of the engine: building and destroying a screen, spawning and
 * despawning a pooled piece, and stepping a large idle scene. All three take their template from
 * one generated YAML screen, whose size is set by the number of widgets.
 */
#include <benchmark/benchmark.h>

#include "platform/engine/assets/asset_library.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_settings.h"
#include "platform/engine/math/color.h"
#include "platform/engine/pool/object_pool.h"
#include "platform/engine/scene/scene_tree.h"
#include "platform/engine/task/waits.h"

namespace Platform::Engine {
namespace {

constexpr float FrameSeconds = 1.0f / 60;

struct Widget final : Component {
    RECORD(Widget, Component);
    FIELD(std::string, Caption);
    FIELD(Vector2, Size);
    FIELD(Color, Tint);
    FIELD(Handle<SceneObject>, Label);
};

EngineSettings Settings() {
    EngineSettings settings;
    // The key under which the YAML below attaches the component; the two must match.
    settings.Components.Add<Widget>({.ShortKey = "widget"});
    return settings;
}

/// A top object with two objects for each widget.
Template Screen(Engine& engine, int widgets) {
    std::string yaml = "children:\n";
    for (int widget = 0; widget < widgets; ++widget) {
        // Button and Label each carry a widget, so 150 widgets give 300 objects below the top one,
        // and 1000 give 2000 components.
        yaml += R"(- {name: Button, widget: {caption: Play, size: [560, 180], tint: "#ffa51f", label: Label},
                      children: [{name: Label, widget: {caption: Play}}]})";
        yaml += '\n';
    }
    return engine.Assets().ParseTemplate(yaml, "Screen");
}

void BuildAndDestroyAScreenOf300Objects(benchmark::State& state) {
    Engine engine(Settings());
    const Template screen = Screen(engine, 150);
    for (auto _ : state) {
        screen.Instantiate().Destroy();
        // The step is timed too, so work that destruction leaves to the frame counts.
        engine.Step(FrameSeconds);
    }
}
BENCHMARK(BuildAndDestroyAScreenOf300Objects)->Unit(benchmark::kMicrosecond);

void SpawnAndDespawn(benchmark::State& state) {
    Engine engine(Settings());
    const Template piece = Screen(engine, 1);
    for (auto _ : state) Despawn(Spawn(piece));
}
BENCHMARK(SpawnAndDespawn);

void StepWith2000ComponentsAnd100Waits(benchmark::State& state) {
    Engine engine(Settings());
    SceneObject& screen = Screen(engine, 1000).Instantiate();
    // An hour is 216,000 steps of 1/60 s, so the waits stay pending and their upkeep is measured,
    // not their callbacks.
    for (int wait = 0; wait < 100; ++wait) Every(screen, std::chrono::hours(1), [] {});
    for (auto _ : state) engine.Step(FrameSeconds);
}
BENCHMARK(StepWith2000ComponentsAnd100Waits)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Platform::Engine
