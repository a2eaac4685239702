#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

/// One glyph of a shaped text: the font's own, which may draw several characters, or a part of one.
struct ShapedGlyph {
    /// The rasterizer's number for the font, and the glyph's within it.
    std::uint16_t Face = 0;
    std::uint16_t Id = 0;
    /// The first of the characters that it draws, counted in the text that was shaped.
    std::uint32_t Cluster = 0;
    /// In font sizes. The offset moves the glyph from the pen, upwards for a positive `OffsetY`.
    float Advance = 0;
    float OffsetX = 0;
    float OffsetY = 0;
    bool IsRightToLeft = false;
    /// Drawn in its own colours, as an emoji is: a tint gives only its alpha.
    bool IsColour = false;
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

    /// Replaces `glyphs` with those of one line of text, from left to right as they are seen: in runs of one script,
    /// direction and font, ordered as the bidirectional algorithm orders them. A character that no font has is drawn
    /// as the missing glyph's box.
    virtual void Shape(FontWeight weight, std::u32string_view line, std::vector<ShapedGlyph>& glyphs) = 0;
    /// One glyph of `Shape`'s, white, or in its colours when it has them; with an outline, its shape is white.
    virtual GlyphBitmap RasterizeShapedGlyph(std::uint16_t face, std::uint16_t id, int fontSize, int outline) = 0;
};

} // namespace Platform::Engine
