#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/math/color.h"
#include "platform/engine/render/sprite.h"

namespace Platform::Engine {

class SpriteLibrary;

/// A character or an inline sprite, with what the tags before it say.
struct Symbol {
    char32_t Character = 0;
    Sprite Picture;
    /// Of the font size.
    float Scale = 1;
    std::optional<Color> Tint;
};

/// Appends the characters of a text as they stand.
void ReadPlainText(std::string_view text, std::vector<Symbol>& symbols);

/// Appends the symbols of a text with the tags `<color=#60EA7D>`, `<size=75%>`, their closing tags, which may be left
/// out, and `<sprite="Sheet" index="0">`. Anything else in angle brackets is text. A sprite that is missing throws.
void ReadRichText(std::string_view text, SpriteLibrary& sprites, std::vector<Symbol>& symbols);

} // namespace Platform::Engine
