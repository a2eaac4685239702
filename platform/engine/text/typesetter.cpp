/*
 * Turns a text into placed glyphs, sprites and carets in stages that share the member buffers.
 * `Read` fills the symbols and two parallel lists, the width of each symbol and the step to the
 * next, and `BreakLines` cuts lines from them. Both lists are in font sizes, so auto size can try
 * many sizes without measuring again. `Set` then places each line, symbol by symbol for rich text
 * or by shaping it afresh for plain text. Anything that uses the widths or lines must follow a
 * `Read` of the same text.
 */
#include "platform/engine/text/typesetter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "platform/engine/device/log.h"

namespace Platform::Engine {
namespace {

// In font sizes. Capitals stand in the middle of their line, so a label looks centred on its plate.
constexpr float LineHeight = 1.2f;
// With a cap height of 0.73 this is 0.235 and the ascent 0.965, so the room over the capitals,
// 0.965 - 0.73, equals the room below the baseline.
constexpr float Descent = (LineHeight - CapHeight) / 2;
constexpr float Ascent = LineHeight - Descent;
constexpr float SpriteHeight = 1.15f;
constexpr float SpriteMargin = 0.06f;
/// Lets a text fit the very box that was measured for it, whatever the rounding.
constexpr float Slack = 0.001f;

constexpr float SpacingUnit = 0.01f;
constexpr int AutoSizeSteps = 9;

bool IsLineBreak(const Symbol& symbol) {
    return symbol.Character == U'\n';
}

// A sprite's symbol may hold the default character 0, so the picture is tested too, or the sprite
// would count as a blank.
bool IsBlank(const Symbol& symbol) {
    return !symbol.Picture && symbol.Character <= U' ';
}

Vector2 SizeOfInline(const Sprite& sprite) {
    return sprite.Size() * (SpriteHeight / sprite.Size().Y);
}

// The share of a line's spare width that goes to its left. If that width is negative, a centred
// line hangs over both sides alike.
float ShareBefore(HorizontalAlignment alignment) {
    return alignment == HorizontalAlignment::Left ? 0 : alignment == HorizontalAlignment::Right ? 1 : 0.5f;
}

float ShareAbove(VerticalAlignment alignment) {
    return alignment == VerticalAlignment::Top ? 0 : alignment == VerticalAlignment::Bottom ? 1 : 0.5f;
}

} // namespace

Typesetter::Typesetter(IRasterizer& fonts, SpriteLibrary& sprites, EngineLog& log)
    : _fonts(fonts), _sprites(sprites), _log(log) {}

void Typesetter::Set(std::string_view text, const TextStyle& style, const Rect& box, TextLayout& layout) {
    Read(text, style);
    const float size = style.AutoSize ? LargestSizeThatFits(style, box.Size()) : style.Size;
    layout.Glyphs.clear();
    layout.Sprites.clear();
    layout.Carets.clear();
    layout.Weight = style.Weight;
    layout.FontSize = size;
    // Auto size leaves the lines of its last trial in `_lines`, which need not be of the size
    // chosen, so they are broken again here.
    layout.Size = BreakLines(style, size, box.Width).Size;

    const float top = box.Top() - (box.Height - layout.Size.Y) * ShareAbove(style.Vertical);
    for (const Line& line : _lines) {
        const float left = box.Left() + (box.Width - line.Width * size) * ShareBefore(style.Horizontal);
        const Vector2 pen{left, top - line.Baseline * size};
        if (_isShaped) {
            PlaceShapedLine(line, pen, layout);
        } else {
            PlaceLine(line, pen, layout);
        }
    }
    // Each symbol has added one caret, line breaks too, so this makes the list one longer than the
    // symbols. `BreakLines` gives at least one line, so both values belong to this text even when
    // it is empty.
    layout.Carets.push_back(_isShaped ? _caretAfterLine : layout.End);
}

Vector2 Typesetter::Measure(std::string_view text, const TextStyle& style, std::optional<float> width) {
    Read(text, style);
    return BreakLines(style, style.AutoSize ? style.MaxSize : style.Size, width.value_or(INFINITY)).Size;
}

void Typesetter::Read(std::string_view text, const TextStyle& style) {
    _symbols.clear();
    _widths.clear();
    _steps.clear();
    _isShaped = !style.RichText;
    if (_isShaped) {
        ReadPlainText(text, _symbols);
        return MeasureShaped(style);
    }
    ReadRichText(text, _sprites, _symbols);
    NoteWhatCannotBeDrawn(style.Weight);
    for (std::size_t index = 0; index < _symbols.size(); ++index) {
        const Symbol& symbol = _symbols[index];
        const char32_t next = index + 1 < _symbols.size() ? _symbols[index + 1].Character : 0;
        const bool isKerned = symbol.Character > U' ' && next > U' ';
        const float kerning = isKerned ? _fonts.Kerning(style.Weight, symbol.Character, next) : 0;
        const float spacing = style.CharacterSpacing + (symbol.Character == U' ' ? style.WordSpacing : 0);
        _widths.push_back(WidthOf(symbol, style.Weight) * symbol.Scale);
        // The step holds the spacing after a symbol and the width does not, so a line's last
        // symbol is fitted without it. With a character spacing of 5 and a word spacing of 10, a
        // space moves on by its width plus 0.15.
        _steps.push_back(_widths.back() + (kerning + spacing * SpacingUnit) * symbol.Scale);
    }
}

void Typesetter::MeasureShaped(const TextStyle& style) {
    _weight = style.Weight;
    _characterSpacing = style.CharacterSpacing * SpacingUnit;
    _widths.assign(_symbols.size(), 0);
    _steps.assign(_symbols.size(), 0);
    for (std::size_t begin = 0; begin < _symbols.size();) {
        std::size_t end = begin;
        _line.clear();
        for (; end < _symbols.size() && !IsLineBreak(_symbols[end]); ++end) _line += _symbols[end].Character;
        _fonts.Shape(style.Weight, _line, _shapedGlyphs);
        for (const ShapedGlyph& glyph : _shapedGlyphs) {
            // Clusters count from the start of the paragraph, not of the text. Three letters
            // joined into one glyph of 0.8 get the widths 0.8, 0 and 0.
            const std::size_t index = begin + glyph.Cluster;
            _widths.at(index) += glyph.Advance;
            // Spacing comes after each cluster, however many glyphs it has.
            _steps[index] =
                _characterSpacing + (_symbols[index].Character == U' ' ? style.WordSpacing * SpacingUnit : 0);
        }
        for (std::size_t index = begin; index < end; ++index) _steps[index] += _widths[index];
        begin = end + 1;
    }
}

void Typesetter::NoteWhatCannotBeDrawn(FontWeight weight) {
    for (const Symbol& symbol : _symbols) {
        if (symbol.Picture || symbol.Character < U' ' || _fonts.Draws(weight, symbol.Character)) continue;
        // `_leftOut` is not cleared between texts and does not tell weights apart, so a character
        // is logged once in the typesetter's life.
        if (_leftOut.insert(symbol.Character).second) {
            _log.Warning(
                fmt::format("The font cannot draw the character U+{:04X}, which is left out wherever it comes.",
                            static_cast<std::uint32_t>(symbol.Character)));
        }
    }
}

float Typesetter::WidthOf(const Symbol& symbol, FontWeight weight) {
    if (symbol.Picture) return SizeOfInline(symbol.Picture).X + 2 * SpriteMargin;
    return symbol.Character < U' ' ? 0 : _fonts.Advance(weight, symbol.Character);
}

// Bisects the range once the maximum has failed. The minimum is never tried, so it is returned
// even if the text hangs over there. From 18 to 72 the first trial is 45, then 31.5 or 58.5.
float Typesetter::LargestSizeThatFits(const TextStyle& style, Vector2 room) {
    const auto fits = [&](float size) {
        const Extent extent = BreakLines(style, size, room.X);
        return !extent.SplitsAWord && extent.Size.X <= room.X + Slack * size && extent.Size.Y <= room.Y + Slack * size;
    };
    if (fits(style.MaxSize)) return style.MaxSize;

    float small = std::min(style.MinSize, style.MaxSize);
    float large = style.MaxSize;
    for (int step = 0; step < AutoSizeSteps; ++step) {
        const float middle = (small + large) / 2;
        (fits(middle) ? small : large) = middle;
    }
    return small;
}

Typesetter::Extent Typesetter::BreakLines(const TextStyle& style, float size, float width) {
    const float room = style.Wrap && size > 0 ? width / size + Slack : INFINITY;
    Extent extent;
    _lines.clear();
    // Runs at least once, so an empty text has one line, and a line break at the very end opens
    // one more, empty line.
    for (std::size_t begin = 0;;) {
        const std::size_t end = EndOfLine(begin, room, extent.SplitsAWord);
        const float scale = ScaleOfLine(begin, end);
        // Two lines of scale 1 without extra spacing get baselines at 0.965 and 2.165 and a height
        // of 2.4.
        _lines.push_back({begin, end, WidthOfLine(begin, end), extent.Size.Y + Ascent * scale});
        extent.Size = {std::max(extent.Size.X, _lines.back().Width), extent.Size.Y + LineHeight * scale};

        const bool endsParagraph = end > begin && IsLineBreak(_symbols[end - 1]);
        if (end == _symbols.size() && !endsParagraph) break;
        extent.Size.Y += (style.LineSpacing + (endsParagraph ? style.ParagraphSpacing : 0)) * SpacingUnit;
        begin = end;
    }
    extent.Size *= std::max(size, 0.0f);
    return extent;
}

/// Blanks at the end of a line belong to it and take no room. A word longer than a whole line is split.
std::size_t Typesetter::EndOfLine(std::size_t begin, float room, bool& splitsAWord) const {
    std::size_t wordBegin = begin;
    float pen = 0;
    // With `ab cd`, each character 0.5 wide, and room for 2, `d` would end at 2.5, so the line
    // ends before `c`.
    for (std::size_t index = begin; index < _symbols.size(); pen += _steps[index++]) {
        if (IsLineBreak(_symbols[index])) return index + 1;
        if (IsBlank(_symbols[index])) {
            wordBegin = index + 1;
        } else if (index > begin && pen + _widths[index] > room) {
            // No blank since the line began means that the word itself is too long, and it is cut
            // here. The first symbol is taken however narrow the room, or `BreakLines` would never
            // move on.
            splitsAWord |= wordBegin == begin;
            return wordBegin == begin ? index : wordBegin;
        }
    }
    return _symbols.size();
}

float Typesetter::WidthOfLine(std::size_t begin, std::size_t end) const {
    float width = 0;
    float pen = 0;
    // Leading blanks count through `pen`, but trailing ones never reach `width`, so they do not
    // push a centred or right-aligned line aside.
    for (std::size_t index = begin; index < end; pen += _steps[index++]) {
        if (!IsBlank(_symbols[index])) width = pen + _widths[index];
    }
    return width;
}

float Typesetter::ScaleOfLine(std::size_t begin, std::size_t end) const {
    // An empty line still needs a height. Any other starts from 0, so that a line of small text is
    // lower.
    float scale = begin == end ? 1 : 0;
    for (std::size_t index = begin; index < end; ++index) scale = std::max(scale, _symbols[index].Scale);
    return scale;
}

void Typesetter::PlaceLine(const Line& line, Vector2 pen, TextLayout& layout) const {
    // Steps already hold the symbol's scale, so they are multiplied by the layout's font size, not
    // by `size`.
    for (std::size_t index = line.Begin; index < line.End; pen.X += _steps[index++] * layout.FontSize) {
        const Symbol& symbol = _symbols[index];
        const float size = layout.FontSize * symbol.Scale;
        if (symbol.Picture) {
            // The width includes both margins, so centring leaves one on each side. Half the cap
            // height above the baseline is the middle of the capitals.
            const Vector2 centre = pen + Vector2{_widths[index] * layout.FontSize, CapHeight * size} / 2;
            layout.Sprites.push_back({symbol.Picture, Rect::FromCenter(centre, SizeOfInline(symbol.Picture) * size)});
        } else {
            layout.Glyphs.push_back({symbol.Character, pen, size, symbol.Tint});
        }
        layout.Carets.push_back(pen);
    }
    layout.End = pen;
}

/// The line is shaped again on its own: where a paragraph breaks, the letters at either end of a line do not join.
void Typesetter::PlaceShapedLine(const Line& line, Vector2 pen, TextLayout& layout) {
    const std::size_t end = line.End > line.Begin && IsLineBreak(_symbols[line.End - 1]) ? line.End - 1 : line.End;
    _line.clear();
    for (std::size_t index = line.Begin; index < end; ++index) _line += _symbols[index].Character;
    _fonts.Shape(_weight, _line, _shapedGlyphs);

    // Where each cluster begins and ends across the line, for the carets: one before a character of a text read from
    // right to left stands at its right.
    const float size = layout.FontSize;
    const Vector2 start = pen;
    // An inverted span marks a character that begins no cluster, until a glyph's start and end
    // replace it.
    _clusterSpans.assign(_line.size(), {INFINITY, -INFINITY});
    // A glyph is known by the first of its cluster's characters that is not blank: a mark after a space is one cluster
    // with it, and is drawn.
    _clusterFaces.assign(_line.size(), U' ');
    for (const ShapedGlyph& glyph : _shapedGlyphs)
        _clusterFaces[std::min<std::size_t>(glyph.Cluster, _line.size() - 1)] = 0;
    for (std::size_t index = 0, cluster = 0; index < _line.size(); ++index) {
        if (_clusterFaces[index] == 0) cluster = index;
        if (_clusterFaces[cluster] <= U' ' && (index == cluster || _line[index] > U' '))
            _clusterFaces[cluster] = _line[index];
    }
    for (std::size_t index = 0; index < _shapedGlyphs.size(); ++index) {
        const ShapedGlyph& glyph = _shapedGlyphs[index];
        const std::size_t cluster = std::min<std::size_t>(glyph.Cluster, _line.size() - 1);
        layout.Glyphs.push_back({.Character = _clusterFaces[cluster],
                                 .Pen = pen + Vector2{glyph.OffsetX, glyph.OffsetY} * size,
                                 .FontSize = size,
                                 .IsShaped = true,
                                 .IsColour = glyph.IsColour,
                                 .Face = glyph.Face,
                                 .GlyphId = glyph.Id});
        Vector2& span = _clusterSpans[cluster];
        span.X = std::min(span.X, pen.X);
        pen.X += glyph.Advance * size;
        span.Y = std::max(span.Y, pen.X);
        const bool endsCluster = index + 1 == _shapedGlyphs.size() || _shapedGlyphs[index + 1].Cluster != glyph.Cluster;
        // Step less width is the spacing alone. It is added once per cluster and outside the span,
        // so carets stay against the glyphs.
        if (endsCluster) pen.X += (_steps[line.Begin + cluster] - _widths[line.Begin + cluster]) * size;
    }

    Vector2 caret = start;
    _caretAfterLine = start;
    for (std::size_t index = 0; index < _line.size(); ++index) {
        const Vector2 span = _clusterSpans[index];
        // Characters inside a cluster repeat its caret. For a cluster from 10 to 16 read from left
        // to right, the caret before it is at 10 and the one after at 16; from right to left, they
        // are at 16 and 10.
        if (span.X <= span.Y) {
            const auto glyph =
                std::ranges::find(_shapedGlyphs, static_cast<std::uint32_t>(index), &ShapedGlyph::Cluster);
            caret = {glyph->IsRightToLeft ? span.Y : span.X, pen.Y};
            _caretAfterLine = {glyph->IsRightToLeft ? span.X : span.Y, pen.Y};
        }
        layout.Carets.push_back(caret);
    }
    for (std::size_t index = end; index < line.End; ++index) layout.Carets.push_back(pen);
    layout.End = pen;
}

} // namespace Platform::Engine
