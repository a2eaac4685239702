#include <array>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include "platform/core/installation.h"
#include "platform/core/utf8.h"
#include "platform/engine/backend/backend_link.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_settings.h"
#include "platform/engine/text/typesetter.h"
#include "platform/sdl/headless_backend.h"
#include "platform/sdl/sdl_rasterizer.h"
#include "platform/sdl/text_shaper.h"

namespace Platform::Engine {
namespace {

struct ScriptName {
    const char* Script;
    const char* Name;
};

/// A rival's name in each of ten scripts.
constexpr std::array<ScriptName, 10> Names{{
    {"Persian", "می‌خواهم"},
    {"Arabic", "محمد علي"},
    {"Hebrew", "דוד כהן"},
    {"Devanagari", "क्षत्रिय"},
    {"Bengali", "সৌমিত্র"},
    {"Malayalam", "അവന്‍"},
    {"Thai", "สมชาย"},
    {"Korean", "김민준"},
    {"Emoji", "Ann👩‍💻"},
    {"Flag", "Ece 🇹🇷"},
}};

/// The resident memory of the process, in kB.
double ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / 1024;
}

/// The worst case, a name set anew in every frame, against the game's own text of the same length.
void SetAName(benchmark::State& state) {
    Sdl::HeadlessBackend backend;
    Engine world{{.AssetFolder = AssetsFolder()}};
    world.Add<BackendLink>(world, backend);
    auto& typesetter = world.Get<Typesetter>();
    const bool isShaped = state.range() >= 0;
    const char* text = isShaped ? Names.at(static_cast<std::size_t>(state.range())).Name : "SIRA SENDE";
    const TextStyle style{.AutoSize = true, .MinSize = 12, .MaxSize = 62, .Wrap = false, .RichText = !isShaped};
    TextLayout layout;
    for (auto _ : state) {
        typesetter.Set(text, style, {0, 0, 470, 80}, layout);
        benchmark::DoNotOptimize(layout.Glyphs.data());
    }
    state.SetLabel(isShaped ? Names.at(static_cast<std::size_t>(state.range())).Script : "the game's own");
}
BENCHMARK(SetAName)->DenseRange(-1, static_cast<int>(Names.size()) - 1)->Unit(benchmark::kMicrosecond);

/// What each name's first showing costs: the fonts that it opens, and its glyphs drawn at a plate's size with an
/// outline, in time and in resident memory. The names come one after another, so each counts only what is new to it.
void ShowEachNameForTheFirstTime(benchmark::State& state) {
    for (auto _ : state) {
        Sdl::SdlRasterizer rasterizer;
        std::vector<ShapedGlyph> glyphs;
        double before = ResidentKilobytes();
        for (const auto& [script, name] : Names) {
            const std::size_t opened = rasterizer.Shaper().OpenFaceCount();
            const auto start = std::chrono::steady_clock::now();
            rasterizer.Shape(FontWeight::Heavy, DecodeUtf8(name), glyphs);
            for (const ShapedGlyph& glyph : glyphs) {
                benchmark::DoNotOptimize(rasterizer.RasterizeShapedGlyph(glyph.Face, glyph.Id, 62, 6));
            }
            const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
            const double after = ResidentKilobytes();
            state.counters[fmt::format("{} ms", script)] = spent.count();
            state.counters[fmt::format("{} kB", script)] = after - before;
            state.counters[fmt::format("{} fonts", script)] =
                static_cast<double>(rasterizer.Shaper().OpenFaceCount() - opened);
            before = after;
        }
    }
}
BENCHMARK(ShowEachNameForTheFirstTime)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Platform::Engine
