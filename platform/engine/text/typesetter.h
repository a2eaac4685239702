#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/rect.h"
#include "platform/engine/text/markup.h"
#include "platform/engine/text/text_layout.h"
#include "platform/engine/text/text_style.h"

namespace Platform::Engine {

class EngineLog;
class SpriteLibrary;

/// Breaks texts into lines and places them. It draws nothing, and its results do not depend on the window.
///
/// A rich text is the game's own, and is set character by character: a character that the font cannot draw keeps its
/// place among the glyphs, takes no room and shows nothing; the first time that it comes, the log says so. A plain text
/// comes from outside, a player's name above all, and each of its lines is shaped as its scripts want it: see
/// `IRasterizer::Shape`.
class Typesetter {
public:
    Typesetter(IRasterizer& fonts, SpriteLibrary& sprites, EngineLog& log);

    /// Sets a UTF-8 text into a box, reusing the memory of `layout`. What does not fit hangs over.
    void Set(std::string_view text, const TextStyle& style, const Rect& box, TextLayout& layout);
    /// The room a text asks for, wrapped at `width` if there is one. With auto size, at its largest.
    Vector2 Measure(std::string_view text, const TextStyle& style, std::optional<float> width = {});

private:
    /// Lengths are in font sizes.
    struct Line {
        std::size_t Begin = 0;
        std::size_t End = 0;
        float Width = 0;
        /// Below the top of the text.
        float Baseline = 0;
    };

    struct Extent {
        Vector2 Size;
        bool SplitsAWord = false;
    };

    void Read(std::string_view text, const TextStyle& style);
    /// Gives each character the advances of the glyphs that it begins, shaped a paragraph at a time.
    void MeasureShaped(const TextStyle& style);
    void PlaceShapedLine(const Line& line, Vector2 pen, TextLayout& layout);
    void NoteWhatCannotBeDrawn(FontWeight weight);
    float WidthOf(const Symbol& symbol, FontWeight weight);
    float LargestSizeThatFits(const TextStyle& style, Vector2 room);
    Extent BreakLines(const TextStyle& style, float size, float width);
    std::size_t EndOfLine(std::size_t begin, float room, bool& splitsAWord) const;
    float WidthOfLine(std::size_t begin, std::size_t end) const;
    float ScaleOfLine(std::size_t begin, std::size_t end) const;
    void PlaceLine(const Line& line, Vector2 pen, TextLayout& layout) const;

    IRasterizer& _fonts;
    SpriteLibrary& _sprites;
    EngineLog& _log;
    std::set<char32_t> _leftOut;
    std::vector<Symbol> _symbols;
    /// For each symbol its own width, and its distance to the next.
    std::vector<float> _widths;
    std::vector<float> _steps;
    std::vector<Line> _lines;
    /// Whether the symbols are shaped, and the memory for that.
    bool _isShaped = false;
    FontWeight _weight = FontWeight::Heavy;
    float _characterSpacing = 0;
    std::u32string _line;
    std::vector<ShapedGlyph> _shapedGlyphs;
    std::vector<Vector2> _clusterSpans;
    std::u32string _clusterFaces;
    /// Where a caret after the last character of the line last shaped stands.
    Vector2 _caretAfterLine;
};

} // namespace Platform::Engine
