/*
 * Measures what a frame costs before it reaches the display: a step of a scene full of moving
 * sprites and changing texts, then the renderer's build of its batches. The scene is set up once,
 * and its components change it in every frame, so no build can rest on an unchanged picture. A
 * second benchmark times the rasterizing of a single outlined glyph.
 */
#include <benchmark/benchmark.h>

#include "platform/core/installation.h"
#include "platform/engine/backend/backend_link.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_settings.h"
#include "platform/engine/render/drawable.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/sprite_library.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/scene/scene_tree.h"
#include "platform/engine/text/typesetter.h"
#include "platform/sdl/headless_backend.h"

namespace Platform::Engine {
namespace {

constexpr int SpriteCount = 500;
constexpr int TextCount = 30;
constexpr float FrameSeconds = 1.0f / 60;

// Spreads the pieces by index and turns them one degree a frame, whatever the frame time. Index 8
// starts at 56 degrees on radius 2; each sixth piece has radius 0 and only spins.
class Orbit final : public Component {
public:
    explicit Orbit(int index) : _degrees(static_cast<float>(index * 7)), _radius(static_cast<float>(index % 6)) {}

private:
    void OnFrame() override {
        // The increment comes first, so the rotation in the next line uses the same new angle.
        Object().SetLocalPosition(Vector2::FromAngle(++_degrees) * _radius);
        Object().SetLocalRotation(_degrees);
    }

    float _degrees;
    float _radius;
};

/// The worst case: a text that is set anew in every frame.
class Caption final : public Drawable {
public:
    explicit Caption(int row) : _box{100, static_cast<float>(row * 60), 880, 60} {}

    void Draw(DrawList& list) override {
        GetEngine().Get<Typesetter>().Set("SIRA SENDE 1234", {.AutoSize = true}, _box, _layout);
        // Held in a named variable so that it lives until the text has been added.
        const auto sorted = list.Sorted({SortingLayer::Ui});
        list.AddText(_layout, {}, {.ShadowColor = Color::Black()});
    }

private:
    Rect _box;
    TextLayout _layout;
};

struct BusyScreen {
    BusyScreen() {
        World.Add<BackendLink>(World, Backend);
        auto& library = World.Get<SpriteLibrary>();
        const std::vector<std::string> pieces = library.NamesIn("pieces");
        for (int index = 0; index < SpriteCount; ++index) {
            SceneObject& object = World.Scenes().CreateObject("Piece");
            object.Add<Orbit>(index);
            auto& sprite = object.Add<SpriteRenderer>();
            // The remainder repeats the pictures when there are fewer than 500; the folder must
            // hold at least one.
            sprite.SetSprite(library.Get(pieces.at(index % pieces.size())));
            sprite.SetOrder(index % 5);
        }
        for (int row = 0; row < TextCount; ++row) World.Scenes().CreateObject("Caption").Add<Caption>(row);
    }

    // Declared before the engine that links to it, so it is destroyed after it.
    Sdl::HeadlessBackend Backend;
    Engine World{{.AssetFolder = AssetsFolder()}};
};

/// One step, and all of the drawing that comes before SDL.
void StepAndBuildABusyFrame(benchmark::State& state) {
    BusyScreen screen;
    auto& renderer = screen.World.Get<Renderer>();
    // This first build also keeps one-time work out of the timed loop.
    state.counters["draw calls"] = static_cast<double>(renderer.Build().size());
    for (auto _ : state) {
        screen.World.Step(FrameSeconds);
        benchmark::DoNotOptimize(renderer.Build());
    }
}
BENCHMARK(StepAndBuildABusyFrame)->Unit(benchmark::kMillisecond);

/// What the first use of a character costs, by font size.
void RasterizeAnOutlinedGlyph(benchmark::State& state) {
    Sdl::SdlRasterizer rasterizer;
    const int size = static_cast<int>(state.range());
    for (auto _ : state) benchmark::DoNotOptimize(rasterizer.RasterizeGlyph(FontWeight::Heavy, U'Ş', size, size / 10));
}
BENCHMARK(RasterizeAnOutlinedGlyph)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Platform::Engine
