/*
 * Splits an SVG text into what the engine needs to know and the rest, which stays text. The
 * constructor takes the opening tag apart, checks its numbers, and joins the other attributes and
 * the body into `_rest`. `DocumentOf` puts a new opening before that for each size or band of
 * rows, so nothing is parsed twice. `Recolour` changes `_rest` itself, so it shows only in
 * documents made after it.
 */
#include "platform/engine/render/svg_drawing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace Platform::Engine {
namespace {

using Attributes = std::map<std::string_view, std::string>;

constexpr std::string_view RootOpening = "<svg";
constexpr std::string_view Blanks = " \t\r\n";
constexpr std::size_t ShadeLength = std::string_view("#rrggbb").size();
// Without a closing bracket, so that each is found whatever attributes follow.
constexpr std::array UndrawnElements{"<clipPath", "<filter", "<image", "<mask", "<pattern", "<text", "<use"};

void Skip(std::string_view& text, std::string_view characters) {
    // If nothing but these characters is left, the search gives `npos`, and the minimum empties
    // the view.
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

// The end character is consumed too, but not returned.
std::string_view TakeUpTo(std::string_view& text, char end) {
    const std::size_t length = text.find(end);
    if (length == std::string_view::npos) throw std::runtime_error("the <svg> tag is malformed");
    const std::string_view taken = text.substr(0, length);
    text.remove_prefix(length + 1);
    return taken;
}

/// Leaves `text` at the tag's closing bracket.
Attributes TakeAttributes(std::string_view& text) {
    Attributes attributes;
    // A text that runs out before the bracket makes `TakeUpTo` throw, which ends the loop. The
    // names are views into the caller's text and must not outlive it.
    for (Skip(text, Blanks); !text.starts_with('>'); Skip(text, Blanks)) {
        const std::string_view name = TakeUpTo(text, '=');
        const char quote = text.starts_with('\'') ? '\'' : '"';
        // The first call steps over the opening quote, the second takes the value: "8" in quotes
        // gives 8. A bracket inside the quotes does not end the tag.
        TakeUpTo(text, quote);
        attributes[name] = TakeUpTo(text, quote);
    }
    return attributes;
}

template <std::size_t Count>
std::array<float, Count> NumbersOf(const Attributes& attributes, std::string_view name) {
    // Exactly `Count` numbers with blanks between them: "0 0 10 10" passes for four, while commas,
    // a unit as in "10px" or a fifth number throw.
    const auto wrong = [name] { return std::runtime_error(fmt::format("{}: expected {} number(s)", name, Count)); };
    if (!attributes.contains(name)) throw wrong();

    std::string_view text = attributes.at(name);
    std::array<float, Count> numbers{};
    for (float& number : numbers) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // `from_chars` also accepts "inf" and "nan", hence the second test.
        if (error != std::errc() || !std::isfinite(number)) throw wrong();
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
        Skip(text, Blanks);
    }
    if (!text.empty()) throw wrong();
    return numbers;
}

SliceBorders BordersOf(const Attributes& attributes, Vector2 size) {
    const auto [left, top, right, bottom] = NumbersOf<4>(attributes, "data-slice");
    // Borders may meet but not overlap: in a width of 100, 60 and 40 pass, 60 and 50 do not.
    if (std::min({left, top, right, bottom}) < 0 || left + right > size.X || top + bottom > size.Y) {
        throw std::runtime_error("data-slice: the borders do not fit the drawing");
    }
    return {left, top, right, bottom};
}

void CheckElements(std::string_view text) {
    if (text.find(RootOpening) == std::string_view::npos) throw std::runtime_error("there is no <svg> element");
    if (text.find("</svg>") == std::string_view::npos) throw std::runtime_error("the <svg> element is not closed");
    for (const std::string_view element : UndrawnElements) {
        if (text.find(element) == std::string_view::npos) continue;
        throw std::runtime_error(fmt::format("{}> cannot be drawn", element));
    }
}

} // namespace

SvgDrawing::SvgDrawing(std::string_view text) {
    // This must come first: the next line cuts at the opening without checking that it was found.
    CheckElements(text);
    text.remove_prefix(text.find(RootOpening) + RootOpening.size());
    Attributes attributes = TakeAttributes(text);

    _size = {NumbersOf<1>(attributes, "width")[0], NumbersOf<1>(attributes, "height")[0]};
    if (_size.X <= 0 || _size.Y <= 0) throw std::runtime_error("width and height must be above 0");
    if (attributes.contains("data-slice")) _borders = BordersOf(attributes, _size);
    if (attributes.contains("data-pivot")) {
        const auto [x, y] = NumbersOf<2>(attributes, "data-pivot");
        _pivot = {x, y};
    }
    if (attributes.contains("data-detail")) {
        _detail = NumbersOf<1>(attributes, "data-detail")[0];
        if (!(_detail > 0 && _detail <= 1)) throw std::runtime_error("data-detail: expected a share above 0, up to 1");
    }

    _viewBox =
        attributes.contains("viewBox") ? NumbersOf<4>(attributes, "viewBox") : std::array{0.f, 0.f, _size.X, _size.Y};
    if (_viewBox[2] <= 0 || _viewBox[3] <= 0) throw std::runtime_error("viewBox: the width and height must be above 0");

    // `DocumentOf` writes these three itself, and an attribute given twice would make the XML
    // invalid.
    attributes.erase("width");
    attributes.erase("height");
    attributes.erase("viewBox");
    // The view box then fills whatever size is asked for. Otherwise a square drawing at 30 x 20
    // pixels would keep its shape and leave the sides clear.
    attributes["preserveAspectRatio"] = "none";
    for (const auto& [name, value] : attributes) _rest += fmt::format(R"( {}="{}")", name, value);
    // What is left starts at the tag's closing bracket, so it completes the tag as well as adding
    // the body.
    _rest += text;
}

void SvgDrawing::Recolour(const Palette& key, const Palette& palette) {
    // The search goes on behind the mark just handled, so a new shade is not taken for another of
    // the key's and replaced again.
    for (std::size_t at = _rest.find('#'); at != std::string::npos; at = _rest.find('#', at + 1)) {
        const auto written = Color::TryParse(std::string_view(_rest).substr(at, ShadeLength));
        const auto shade = std::ranges::find_if(key, [&](const auto& entry) { return entry.second == written; });
        // Whatever matches no shade of the key stays as written.
        if (shade == key.end()) continue;
        if (!palette.contains(shade->first)) {
            throw std::runtime_error(fmt::format("the palette has no shade \"{}\"", shade->first));
        }
        // A palette's alpha is not carried over; the colour is written as opaque.
        _rest.replace(at, ShadeLength, palette.at(shade->first).WithAlpha(1).ToString());
    }
}

std::string SvgDrawing::DocumentOf(PixelSize size, int firstRow, int rows) const {
    if (size.Width <= 0 || size.Height <= 0 || firstRow < 0 || rows <= 0 || firstRow + rows > size.Height) {
        throw std::out_of_range(fmt::format("Rows {} to {} of a drawing {} x {} pixels", firstRow, firstRow + rows,
                                            size.Width, size.Height));
    }
    const auto [left, top, width, height] = _viewBox;
    // One pixel row in units of the view box. With a height of 100 drawn on 1000 rows it is 0.1,
    // so 64 rows from row 64 show the part from 6.4 to 12.8 below the top. Each band thus keeps
    // the scale of the whole and begins where the one before it ends.
    const double rowHeight = static_cast<double>(height) / size.Height;
    return fmt::format(R"({} width="{}" height="{}" viewBox="{} {} {} {}"{})", RootOpening, size.Width, rows, left,
                       top + rowHeight * firstRow, width, rowHeight * rows, _rest);
}

} // namespace Platform::Engine
