/*
 * Finds glyph images in the atlas by kind, subject, level and outline, and makes those that are
 * not there. Get turns a font size into a level; on a live display it may return an image of a
 * nearby level and order the right one, which BeginFrame makes later. Without a live display, or
 * with no image near, it is made on the spot. The orders form one list with those on screen in
 * front, and `_shownOrders` must always match the length of that front part.
 */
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

// Whole pixels, so that the size at which Make draws a glyph equals the size by which Get divides.
float SizeAt(int level) {
    return std::round(MagnitudeOf(level));
}

AtlasKey::Family FamilyOf(FontWeight weight) {
    return weight == FontWeight::Heavy ? AtlasKey::Family::HeavyGlyph : AtlasKey::Family::BoldGlyph;
}

// The outline is kept in whole pixels, so that close widths share an image: at a size of 40, both
// 0.1 and 0.11 give 4.
AtlasKey KeyFor(AtlasKey::Family kind, std::uint32_t subject, int level, float outlineWidth) {
    return {.Kind = kind,
            .Outline =
                static_cast<std::uint8_t>(std::lround(SizeAt(level) * std::clamp(outlineWidth, 0.0f, WidestOutline))),
            .Level = static_cast<std::int16_t>(level),
            .Subject = subject};
}

} // namespace

void GlyphCache::BeginFrame() {
    _settling.BeginFrame();
    const std::size_t count = std::min(_orders.size(), GlyphsMadeInAFrame);
    for (std::size_t index = 0; index < count; ++index) {
        // Get may have made the glyph itself since it was ordered. Such an order still uses up its
        // place in this frame.
        if (!_atlas.Holds(_orders[index])) Make(_orders[index]);
    }
    _orders.erase(_orders.begin(), _orders.begin() + static_cast<std::ptrdiff_t>(count));
    // Orders on screen are the first to be taken. The minimum keeps the unsigned count from
    // wrapping when only orders made ahead were left.
    _shownOrders -= std::min(_shownOrders, count);
}

GlyphCache::Glyph GlyphCache::Get(FontWeight weight, char32_t character, float fontSize, float outlineWidth) {
    return Get(FamilyOf(weight), character, fontSize, outlineWidth);
}

GlyphCache::Glyph GlyphCache::GetShaped(std::uint16_t face, std::uint16_t id, float fontSize, float outlineWidth) {
    // Packs both numbers into one subject, which Make takes apart again: face 2 and id 5 give
    // 131077.
    return Get(AtlasKey::Family::ShapedGlyph, static_cast<std::uint32_t>(face) << 16 | id, fontSize, outlineWidth);
}

GlyphCache::Glyph GlyphCache::Get(AtlasKey::Family kind, std::uint32_t subject, float fontSize, float outlineWidth) {
    const int level = LevelOf(fontSize);
    const AtlasKey key = KeyFor(kind, subject, level, outlineWidth);

    const AtlasRegion* region = _atlas.Find(key);
    int shownLevel = level;
    // A live display goes on showing the leaving image while a new one is on order.
    if (region != nullptr && region->IsLeaving) {
        if (_isLive) {
            Queue(key, true);
        } else {
            region = &Make(key);
        }
    }
    if (region == nullptr && _isLive) {
        if (const auto standIn = StandInFor(key, outlineWidth)) {
            // The level goes with the image, because the area below must be measured by the size
            // at which this image was made.
            std::tie(region, shownLevel) = *standIn;
            if (_settling.HasSettled(key)) Queue(key, true);
        }
    }
    if (region == nullptr) region = &Make(key);

    // In font sizes from the pen, with y turned to point up. An image 30 wide and 36 high, made at
    // size 40 with its origin at (2, 28), reaches from -0.05 to 0.7 across and from -0.2 to 0.7
    // upwards.
    const float size = SizeAt(shownLevel);
    const auto fromPen = [&](int x, int y) {
        return Vector2{static_cast<float>(x - region->Origin.X) / size,
                       static_cast<float>(region->Origin.Y - y) / size};
    };
    return {*region, Rect::FromCorners(fromPen(0, region->Size.Height), fromPen(region->Size.Width, 0))};
}

void GlyphCache::Warm(FontWeight weight, std::u32string_view characters, float smallest, float largest,
                      float outlineWidth) {
    // Written as negations so that NaN is turned away too. A smallest size of 0 would never grow
    // in the loop.
    if (!_isLive || !(smallest > 0) || !(largest >= smallest)) return;
    // Small type is oversampled, so the levels do not simply rise with the size: walk the sizes in small steps.
    constexpr float Step = 1.05f;
    int previous = std::numeric_limits<int>::min();
    // The last step is cut to `largest`, so that its level is not missed: 20 to 22 visits 20, 21
    // and 22.
    for (float size = smallest;; size = std::min(size * Step, largest)) {
        const int level = LevelOf(size);
        if (level != previous) {
            for (const char32_t character : characters) {
                const AtlasKey key = KeyFor(FamilyOf(weight), character, level, outlineWidth);
                const AtlasRegion* region = _atlas.Find(key);
                if (!region || region->IsLeaving) Queue(key, false);
            }
        }
        previous = level;
        if (size >= largest) break;
    }
}

// Sizes are clamped to the range from 11 to 362. The extra level ends at 64, so the level can fall
// as the size passes it.
int GlyphCache::LevelOf(float fontSize) {
    return LevelFor(std::clamp(fontSize, SmallestSize, LargestSize)) + (fontSize < LargestOversampledSize ? 1 : 0);
}

void GlyphCache::Queue(AtlasKey order, bool isShown) {
    const auto queued = std::ranges::find(_orders, order);
    const auto shownEnd = _orders.begin() + static_cast<std::ptrdiff_t>(_shownOrders);
    if (queued < shownEnd || (queued != _orders.end() && !isShown)) return;
    // An order made ahead has come on screen and moves up. With A and B on screen before C and D,
    // showing D gives A, B, D, C and a count of 3.
    if (queued != _orders.end()) _orders.erase(queued);
    if (isShown) {
        _orders.insert(_orders.begin() + static_cast<std::ptrdiff_t>(_shownOrders++), order);
    } else {
        _orders.push_back(order);
    }
}

// At each distance the larger image is tried first: for level 10 the order is 11, 9, 12, 8 and so
// on to 14 and 6. The key is built anew each time, as the outline's pixels change with the level.
std::optional<std::pair<const AtlasRegion*, int>> GlyphCache::StandInFor(AtlasKey wanted, float outlineWidth) {
    for (int distance = 1; distance <= FarthestGlyphStandIn; ++distance) {
        for (const int level : {wanted.Level + distance, wanted.Level - distance}) {
            if (const AtlasRegion* region = _atlas.Find(KeyFor(wanted.Kind, wanted.Subject, level, outlineWidth))) {
                return std::pair(region, level);
            }
        }
    }
    return std::nullopt;
}

const AtlasRegion& GlyphCache::Make(AtlasKey key) {
    const int size = static_cast<int>(SizeAt(key.Level));
    const GlyphBitmap glyph =
        key.Kind == AtlasKey::Family::ShapedGlyph
            ? _rasterizer.RasterizeShapedGlyph(static_cast<std::uint16_t>(key.Subject >> 16),
                                               static_cast<std::uint16_t>(key.Subject & 0xffff), size, key.Outline)
            : _rasterizer.RasterizeGlyph(
                  key.Kind == AtlasKey::Family::HeavyGlyph ? FontWeight::Heavy : FontWeight::Bold, key.Subject, size,
                  key.Outline);
    return _atlas.Add(key, glyph.Shape, glyph.Origin);
}

} // namespace Platform::Engine
