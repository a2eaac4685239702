#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/backend/bitmap.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/render/sprite.h"

namespace Platform::Engine {

/// Shades by name.
using Palette = std::map<std::string, Color>;

/// The text of an SVG file, with what its root element says about it as a sprite.
class SvgDrawing {
public:
    /// Throws if the text is cut off, has no size, or uses an element that would not be drawn.
    explicit SvgDrawing(std::string_view text);

    Vector2 Size() const { return _size; }
    Vector2 Pivot() const { return _pivot; }
    const SliceBorders& Borders() const { return _borders; }
    /// The share of the shown resolution that it is drawn at. Soft art needs little, and is stretched smoothly.
    float Detail() const { return _detail; }

    /// Replaces each shade of `key` by the shade of the same name in `palette`.
    void Recolour(const Palette& key, const Palette& palette);
    /// A document that fills exactly these pixels, so that no edge is left half covered.
    std::string DocumentOf(PixelSize size) const { return DocumentOf(size, 0, size.Height); }
    /// Only `rows` rows of that from `firstRow` on, drawn as they are in the whole.
    /// A stroke comes out a little differently in a band, so a drawing with one has to be drawn whole.
    bool CanBeDrawnInBands() const { return _rest.find("stroke") == std::string::npos; }
    std::string DocumentOf(PixelSize size, int firstRow, int rows) const;

private:
    Vector2 _size;
    Vector2 _pivot{0.5f, 0.5f};
    SliceBorders _borders;
    float _detail = 1;
    /// Left, top, width and height.
    std::array<float, 4> _viewBox{};
    /// All that follows the root's size: its other attributes, its content and its closing tag.
    std::string _rest;
};

} // namespace Platform::Engine
