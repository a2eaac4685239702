#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/engine/backend/rasterizer.h"
#include "platform/engine/render/svg_drawing.h"

namespace Platform::Engine {

/// What a sprite is made from. It never changes, so any thread may read it.
struct SpriteSource {
    /// Never used twice by one library.
    std::uint32_t Id = 0;
    std::string Name;
    Vector2 Size;
    Vector2 Pivot;
    SliceBorders Borders;
    std::variant<SvgDrawing, Bitmap> Content;

    /// See `SvgDrawing::Detail`.
    float Detail() const;
    /// The size of the picture at `density` pixels for each of its logical ones, before any frame.
    PixelSize PixelsAt(float density) const;
    /// The picture at `density` pixels for each of its logical ones.
    Bitmap Rasterize(const IRasterizer& rasterizer, float density, Framing framing = Framing::Bare) const;
};

} // namespace Platform::Engine
