#include "platform/engine/text/glyph_cache.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "platform/engine/render/detail_level.h"

namespace Platform::Engine {
namespace {

// Font sizes in pixels.
constexpr float SmallestSize = 11;
constexpr float LargestSize = 362;
/// Smaller type is kept a level larger than it is shown, which keeps it crisp wherever it lies between two pixels.
constexpr float LargestOversampledSize = 64;

constexpr float WidestOutline = 0.5f;

/// One with an outline takes about half a millisecond.
constexpr std::size_t GlyphsMadeInAFrame = 1;
constexpr int FarthestGlyphStandIn = 4;

float SizeAt(int level) {
    return std::round(MagnitudeOf(level));
}

AtlasKey KeyFor(FontWeight weight, char32_t character, int level, float outlineWidth) {
    return {.Kind = weight == FontWeight::Heavy ? AtlasKey::Family::HeavyGlyph : AtlasKey::Family::BoldGlyph,
            .Outline =
                static_cast<std::uint8_t>(std::lround(SizeAt(level) * std::clamp(outlineWidth, 0.0f, WidestOutline))),
            .Level = static_cast<std::int16_t>(level),
            .Subject = character};
}

} // namespace

void GlyphCache::BeginFrame() {
    const std::size_t count = std::min(_orders.size(), GlyphsMadeInAFrame);
    for (std::size_t index = 0; index < count; ++index) {
        if (!_atlas.Holds(_orders[index].Key)) Make(_orders[index].Weight, _orders[index].Key);
    }
    _orders.erase(_orders.begin(), _orders.begin() + static_cast<std::ptrdiff_t>(count));
    _shownOrders -= std::min(_shownOrders, count);
}

GlyphCache::Glyph GlyphCache::Get(FontWeight weight, char32_t character, float fontSize, float outlineWidth) {
    const int level = LevelOf(fontSize);
    const AtlasKey key = KeyFor(weight, character, level, outlineWidth);

    const AtlasRegion* region = _atlas.Find(key);
    int shownLevel = level;
    if (region != nullptr && region->IsLeaving) {
        if (_isLive) {
            Queue(weight, key, true);
        } else {
            region = &Make(weight, key);
        }
    }
    if (region == nullptr && _isLive) {
        if (const auto standIn = StandInFor(key, outlineWidth)) {
            std::tie(region, shownLevel) = *standIn;
            Queue(weight, key, true);
        }
    }
    if (region == nullptr) region = &Make(weight, key);

    const float size = SizeAt(shownLevel);
    const auto fromPen = [&](int x, int y) {
        return Vector2{static_cast<float>(x - region->Origin.X) / size,
                       static_cast<float>(region->Origin.Y - y) / size};
    };
    return {*region, Rect::FromCorners(fromPen(0, region->Size.Height), fromPen(region->Size.Width, 0))};
}

void GlyphCache::Warm(FontWeight weight, std::u32string_view characters, float smallest, float largest,
                      float outlineWidth) {
    if (!_isLive || !(smallest > 0) || !(largest >= smallest)) return;
    // Small type is oversampled, so the levels do not simply rise with the size: walk the sizes in small steps.
    constexpr float Step = 1.05f;
    int previous = std::numeric_limits<int>::min();
    for (float size = smallest;; size = std::min(size * Step, largest)) {
        const int level = LevelOf(size);
        if (level != previous) {
            for (const char32_t character : characters) {
                const AtlasKey key = KeyFor(weight, character, level, outlineWidth);
                const AtlasRegion* region = _atlas.Find(key);
                if (!region || region->IsLeaving) Queue(weight, key, false);
            }
        }
        previous = level;
        if (size >= largest) break;
    }
}

int GlyphCache::LevelOf(float fontSize) {
    return LevelFor(std::clamp(fontSize, SmallestSize, LargestSize)) + (fontSize < LargestOversampledSize ? 1 : 0);
}

void GlyphCache::Queue(FontWeight weight, AtlasKey key, bool isShown) {
    const Order order{key, weight};
    const auto queued = std::ranges::find(_orders, order);
    const auto shownEnd = _orders.begin() + static_cast<std::ptrdiff_t>(_shownOrders);
    if (queued < shownEnd || (queued != _orders.end() && !isShown)) return;
    if (queued != _orders.end()) _orders.erase(queued);
    if (isShown) {
        _orders.insert(_orders.begin() + static_cast<std::ptrdiff_t>(_shownOrders++), order);
    } else {
        _orders.push_back(order);
    }
}

std::optional<std::pair<const AtlasRegion*, int>> GlyphCache::StandInFor(AtlasKey wanted, float outlineWidth) {
    const FontWeight weight = wanted.Kind == AtlasKey::Family::HeavyGlyph ? FontWeight::Heavy : FontWeight::Bold;
    for (int distance = 1; distance <= FarthestGlyphStandIn; ++distance) {
        for (const int level : {wanted.Level + distance, wanted.Level - distance}) {
            if (const AtlasRegion* region = _atlas.Find(KeyFor(weight, wanted.Subject, level, outlineWidth))) {
                return std::pair(region, level);
            }
        }
    }
    return std::nullopt;
}

const AtlasRegion& GlyphCache::Make(FontWeight weight, AtlasKey key) {
    const GlyphBitmap glyph =
        _rasterizer.RasterizeGlyph(weight, key.Subject, static_cast<int>(SizeAt(key.Level)), key.Outline);
    return _atlas.Add(key, glyph.Shape, glyph.Origin);
}

} // namespace Platform::Engine
