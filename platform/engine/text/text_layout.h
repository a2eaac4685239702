#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/backend/rasterizer.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/render/sprite.h"

namespace Platform::Engine {

/// The height of a capital letter, in font sizes.
inline constexpr float CapHeight = 0.73f;

struct PlacedGlyph {
    /// For a shaped glyph, the first of the characters of its cluster that is not blank, or the first if all are.
    char32_t Character = 0;
    /// On the baseline, at the character's left: also the place of a caret before it.
    Vector2 Pen;
    float FontSize = 0;
    /// From a colour tag.
    std::optional<Color> Tint;
    /// A glyph of a shaped text, which the font knows by its number, not by a character.
    bool IsShaped = false;
    bool IsColour = false;
    std::uint16_t Face = 0;
    std::uint16_t GlyphId = 0;
};

struct PlacedSprite {
    Sprite Picture;
    Rect Area;
};

/// A text set into a box, in the box's own coordinates, ready to be drawn again and again.
struct TextLayout {
    /// Every character outside the tags, in order, spaces and line breaks included. A shaped text has the font's glyphs
    /// instead, from left to right, which need not match its characters one for one.
    std::vector<PlacedGlyph> Glyphs;
    /// For each character of the text outside the tags, in its order, the pen of a caret before it, and last the one
    /// after them all. In a text read from right to left, that stands at its left.
    std::vector<Vector2> Carets;
    std::vector<PlacedSprite> Sprites;
    /// The pen after the last character.
    Vector2 End;
    /// The room that the lines take.
    Vector2 Size;
    /// The style's size, or the one that auto size chose.
    float FontSize = 0;
    FontWeight Weight = FontWeight::Heavy;
};

} // namespace Platform::Engine
