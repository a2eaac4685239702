#include "platform/engine/text/glyph_cache.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/render/detail_level.h"

namespace Platform::Engine {
namespace {

// Font sizes in pixels.
constexpr float SmallestSize = 11;
constexpr float LargestSize = 362;
/// Smaller type is kept a level larger than it is shown, which keeps it crisp wherever it lies between two pixels.
constexpr float LargestOversampledSize = 64;

constexpr float WidestOutline = 0.5f;

} // namespace

GlyphCache::Glyph GlyphCache::Get(FontWeight weight, char32_t character, float fontSize, float outlineWidth) {
    const int level =
        LevelFor(std::clamp(fontSize, SmallestSize, LargestSize)) + (fontSize < LargestOversampledSize ? 1 : 0);
    const float size = std::round(MagnitudeOf(level));
    const AtlasKey key{
        .Kind = weight == FontWeight::Heavy ? AtlasKey::Family::HeavyGlyph : AtlasKey::Family::BoldGlyph,
        .Outline = static_cast<std::uint8_t>(std::lround(size * std::clamp(outlineWidth, 0.0f, WidestOutline))),
        .Level = static_cast<std::int16_t>(level),
        .Subject = character};

    const AtlasRegion* region = _atlas.Find(key);
    if (region == nullptr) {
        const GlyphBitmap glyph = _rasterizer.RasterizeGlyph(weight, character, static_cast<int>(size), key.Outline);
        region = &_atlas.Add(key, glyph.Shape, glyph.Origin);
    }
    const auto fromPen = [&](int x, int y) {
        return Vector2{static_cast<float>(x - region->Origin.X) / size,
                       static_cast<float>(region->Origin.Y - y) / size};
    };
    return {*region, Rect::FromCorners(fromPen(0, region->Size.Height), fromPen(region->Size.Width, 0))};
}

} // namespace Platform::Engine
