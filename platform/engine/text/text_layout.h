#pragma once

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
    char32_t Character = 0;
    /// On the baseline, at the character's left: also the place of a caret before it.
    Vector2 Pen;
    float FontSize = 0;
    /// From a colour tag.
    std::optional<Color> Tint;
};

struct PlacedSprite {
    Sprite Picture;
    Rect Area;
};

/// A text set into a box, in the box's own coordinates, ready to be drawn again and again.
struct TextLayout {
    /// Every character outside the tags, in order, spaces and line breaks included.
    std::vector<PlacedGlyph> Glyphs;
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
