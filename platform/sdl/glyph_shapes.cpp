/*
 * Works on the pixels of rasterized glyphs: one function lays a glyph's body into its outline, the
 * other crops a glyph to its ink. Both keep to the origin, the point that ties a picture to its
 * place in the text.
 */
#include "platform/sdl/glyph_shapes.h"

#include <algorithm>

namespace Platform::Sdl {

using Engine::Bitmap;
using Engine::GlyphBitmap;

void FillIn(GlyphBitmap& stroke, const GlyphBitmap& body) {
    // Lines up the two origins: with 12 in the stroke and 10 in the body, body column 0 falls on
    // stroke column 2. The loop bounds cut off what would land outside the stroke.
    const int shiftX = stroke.Origin.X - body.Origin.X;
    const int shiftY = stroke.Origin.Y - body.Origin.Y;
    const int endX = std::min(body.Shape.Width(), stroke.Shape.Width() - shiftX);
    const int endY = std::min(body.Shape.Height(), stroke.Shape.Height() - shiftY);
    for (int y = std::max(0, -shiftY); y < endY; ++y) {
        const auto from = body.Shape.Row(y);
        const auto to = stroke.Shape.Row(y + shiftY);
        for (int x = std::max(0, -shiftX); x < endX; ++x) {
            // The more opaque pixel wins whole; nothing is blended.
            if (from[x].A > to[x + shiftX].A) to[x + shiftX] = from[x];
        }
    }
}

GlyphBitmap Trimmed(const GlyphBitmap& glyph) {
    int left = glyph.Shape.Width();
    int top = glyph.Shape.Height();
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < glyph.Shape.Height(); ++y) {
        const auto row = glyph.Shape.Row(y);
        for (int x = 0; x < glyph.Shape.Width(); ++x) {
            if (row[x].A == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    // Without ink, `left` is still the width and `right` still 0.
    if (left >= right) return {Bitmap({1, 1})};

    Bitmap shape({right - left + 2, bottom - top + 2});
    for (int y = top; y < bottom; ++y) {
        std::ranges::copy(glyph.Shape.Row(y).subspan(left, right - left), shape.Row(y - top + 1).begin() + 1);
    }
    // Ink in columns 3 to 5 gives `left` 3, `right` 6 and a width of 5; an origin at 10 moves to
    // 8.
    return {std::move(shape), {glyph.Origin.X - left + 1, glyph.Origin.Y - top + 1}};
}

} // namespace Platform::Sdl
