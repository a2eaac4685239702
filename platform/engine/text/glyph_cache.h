#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/backend/rasterizer.h"
#include "platform/engine/render/atlas.h"
#include "platform/engine/render/settling.h"

namespace Platform::Engine {

/// Keeps characters in the atlas, each in the few sizes of the detail levels. On a live display a character that is
/// there in another size stands in until its size has settled (see `Settling`) and the next frame has made it: a few
/// missing sizes are made at the start of each frame, so that a text which grows or appears costs no frame more than
/// that.
class GlyphCache {
public:
    struct Glyph {
        const AtlasRegion& Region;
        /// Around the pen, in font sizes.
        Rect Area;
    };

    GlyphCache(Atlas& atlas, IRasterizer& rasterizer, bool isLive)
        : _atlas(atlas), _rasterizer(rasterizer), _isLive(isLive) {}

    void BeginFrame();
    /// `fontSize` is in display pixels, `outlineWidth` a fraction of it.
    Glyph Get(FontWeight weight, char32_t character, float fontSize, float outlineWidth);
    /// A glyph of a shaped text.
    Glyph GetShaped(std::uint16_t face, std::uint16_t id, float fontSize, float outlineWidth);
    /// Has a live display make characters ahead, at each level that a size from `smallest` to `largest` takes. They
    /// are made as missing sizes are, a few at the start of each frame.
    void Warm(FontWeight weight, std::u32string_view characters, float smallest, float largest, float outlineWidth);

private:
    static int LevelOf(float fontSize);
    Glyph Get(AtlasKey::Family kind, std::uint32_t subject, float fontSize, float outlineWidth);
    /// A size that stands in on screen goes before those made ahead.
    void Queue(AtlasKey key, bool isShown);
    /// The nearest size that is there already, and its level.
    std::optional<std::pair<const AtlasRegion*, int>> StandInFor(AtlasKey wanted, float outlineWidth);
    const AtlasRegion& Make(AtlasKey key);

    Atlas& _atlas;
    IRasterizer& _rasterizer;
    bool _isLive;
    std::vector<AtlasKey> _orders;
    /// How many of the orders are for sizes on screen; they come first.
    std::size_t _shownOrders = 0;
    Settling _settling;
};

} // namespace Platform::Engine
