#pragma once

#include <string>
#include <string_view>

#include "platform/core/enumeration.h"
#include "platform/engine/backend/bitmap.h"

namespace Platform::Engine {

ENUMERATION(FontWeight, Heavy, Bold);

/// A character's shape in white.
struct GlyphBitmap {
    Bitmap Shape;
    /// Where the pen stands, on the baseline.
    PixelPoint Origin;
};

/// Whether a picture comes with the frame of `Framed`, drawn straight into it.
enum class Framing { Bare, Framed };

/// Turns drawings, photographs and characters into pixels. Whatever it cannot read throws.
class IRasterizer {
public:
    virtual ~IRasterizer() = default;

    /// Draws an SVG document at its own size. This alone may be called from any thread.
    virtual Bitmap RasterizeSvg(std::string_view document, Framing framing) const = 0;
    /// Reads the bytes of a PNG or JPEG file.
    virtual Bitmap DecodeImage(std::string_view bytes) const = 0;
    virtual std::string EncodePng(const Bitmap& picture) const = 0;

    /// False for a character that the font cannot draw. It is left out: its advance is 0 and its shape empty.
    virtual bool Draws(FontWeight weight, char32_t character) = 0;
    /// `outline` widens the shape by so many pixels on every side.
    virtual GlyphBitmap RasterizeGlyph(FontWeight weight, char32_t character, int fontSize, int outline) = 0;
    /// How far a character moves the pen, as a fraction of the font size.
    virtual float Advance(FontWeight weight, char32_t character) = 0;
    /// What a pair of neighbours adds to that.
    virtual float Kerning(FontWeight weight, char32_t left, char32_t right) = 0;
};

} // namespace Platform::Engine
