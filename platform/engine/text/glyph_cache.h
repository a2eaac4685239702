#pragma once

#include "platform/engine/backend/rasterizer.h"
#include "platform/engine/render/atlas.h"

namespace Platform::Engine {

/// Keeps characters in the atlas, each in the few sizes of the detail levels.
class GlyphCache {
public:
    struct Glyph {
        const AtlasRegion& Region;
        /// Around the pen, in font sizes.
        Rect Area;
    };

    GlyphCache(Atlas& atlas, IRasterizer& rasterizer) : _atlas(atlas), _rasterizer(rasterizer) {}

    /// `fontSize` is in display pixels, `outlineWidth` a fraction of it.
    Glyph Get(FontWeight weight, char32_t character, float fontSize, float outlineWidth);

private:
    Atlas& _atlas;
    IRasterizer& _rasterizer;
};

} // namespace Platform::Engine
