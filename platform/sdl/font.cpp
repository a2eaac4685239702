#include "platform/sdl/font.h"

#include <algorithm>
#include <string>

#include "platform/core/utf8.h"
#include "platform/sdl/glyph_shapes.h"
#include "platform/sdl/surface.h"

namespace Platform::Sdl {

using Engine::Bitmap;
using Engine::GlyphBitmap;
using Engine::Pixel;

namespace {

/// The font's own grid, on which every metric is a whole number.
constexpr int MeasuringSize = 1000;
constexpr SDL_Color White{255, 255, 255, 255};
constexpr char32_t LastKernedCharacter = 0xffff;

struct GlyphMetrics {
    int Left = 0;
    int Top = 0;
    int Advance = 0;
};

GlyphMetrics MetricsOf(TTF_Font& face, char32_t character) {
    GlyphMetrics metrics;
    if (TTF_GlyphMetrics32(&face, character, &metrics.Left, nullptr, nullptr, &metrics.Top, &metrics.Advance) != 0) {
        throw SdlError("Cannot measure a character");
    }
    return metrics;
}

int WidthOf(TTF_Font& face, const std::u32string& text) {
    int width = 0;
    if (TTF_SizeUTF8(&face, EncodeUtf8(text).c_str(), &width, nullptr) != 0) throw SdlError("Cannot measure a text");
    return width;
}

/// The spaces keep ink that hangs over either end out of the width.
int WidthBetweenSpaces(TTF_Font& face, char32_t left, char32_t right) {
    return WidthOf(face, {U' ', left, right, U' '});
}

} // namespace

Font::Library::Library() {
    if (TTF_Init() != 0) throw SdlError("Cannot start the font library");
}

Font::Library::~Library() {
    TTF_Quit();
}

Font::Font(const std::string& file) : _measured(Open(file)), _drawn(Open(file)) {}

bool Font::Draws(char32_t character) {
    if (const auto known = _drawable.find(character); known != _drawable.end()) return known->second;
    // A character without a shape of its own would be drawn as the font's box. Some that it has, such as the soft
    // hyphen, and the marks that steer a text, it sets with no width, and then cannot draw alone.
    const bool hasShape = TTF_GlyphIsProvided32(_measured.get(), character) != 0;
    return _drawable[character] = hasShape && WidthOf(*_measured, std::u32string(1, character)) > 0;
}

GlyphBitmap Font::Rasterize(char32_t character, int fontSize, int outline) {
    if (Advance(character) == 0) return {Bitmap({1, 1})};

    if (TTF_SetFontSize(_drawn.get(), fontSize) != 0) throw SdlError("Cannot size the font");
    const GlyphBitmap body = Render(character, 0);
    if (outline == 0) return Trimmed(body);

    GlyphBitmap stroke = Render(character, outline);
    FillIn(stroke, body);
    return Trimmed(stroke);
}

float Font::Advance(char32_t character) {
    if (const auto known = _advances.find(character); known != _advances.end()) return known->second;
    const int advance = Draws(character) ? MetricsOf(*_measured, character).Advance : 0;
    return _advances[character] = static_cast<float>(advance) / MeasuringSize;
}

float Font::Kerning(char32_t left, char32_t right) {
    if (std::max(left, right) > LastKernedCharacter || !Draws(left) || !Draws(right)) return 0;
    if (const auto known = _kernings.find({left, right}); known != _kernings.end()) return known->second;

    // SDL2_ttf's own kerning query reads a table that OpenType fonts no longer have; only a shaped text is kerned.
    const float shaped = static_cast<float>(WidthBetweenSpaces(*_measured, left, right)) / MeasuringSize;
    return _kernings[{left, right}] = shaped - Advance(left) - Advance(right) - 2 * Advance(U' ');
}

Font::Face Font::Open(const std::string& file) {
    Face face(Required(TTF_OpenFont(file.c_str(), MeasuringSize), "Cannot open the font " + file));
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

GlyphBitmap Font::Render(char32_t character, int outline) {
    TTF_SetFontOutline(_drawn.get(), 0);
    const GlyphMetrics metrics = MetricsOf(*_drawn, character);
    const Engine::PixelPoint origin{outline + std::max(0, -metrics.Left),
                                    outline + std::max(TTF_FontAscent(_drawn.get()), metrics.Top)};

    TTF_SetFontOutline(_drawn.get(), outline);
    const Surface line(Required(TTF_RenderGlyph32_Blended(_drawn.get(), character, White), "Cannot draw a character"));
    return {ToBitmap(*line), origin};
}

} // namespace Platform::Sdl
