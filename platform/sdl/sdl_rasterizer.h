#pragma once

#include <map>
#include <memory>

#include "platform/engine/backend/rasterizer.h"

namespace Platform::Sdl {

class Font;
class TextShaper;

/// SDL2_image and SDL2_ttf, and a `TextShaper` for shaped texts. Needs no window; a font is opened when it is first
/// asked for. A letter that a weight's font lacks, as those of many scripts, is drawn by one font of wide reach, in
/// place of being left out.
class SdlRasterizer final : public Engine::IRasterizer {
public:
    SdlRasterizer();
    ~SdlRasterizer() override;

    Engine::Bitmap RasterizeSvg(std::string_view document, Engine::Framing framing) const override;
    Engine::Bitmap DecodeImage(std::string_view bytes) const override;
    std::string EncodePng(const Engine::Bitmap& picture) const override;

    bool Draws(Engine::FontWeight weight, char32_t character) override;
    Engine::GlyphBitmap RasterizeGlyph(Engine::FontWeight weight, char32_t character, int fontSize,
                                       int outline) override;
    float Advance(Engine::FontWeight weight, char32_t character) override;
    float Kerning(Engine::FontWeight weight, char32_t left, char32_t right) override;

    void Shape(Engine::FontWeight weight, std::u32string_view line, std::vector<Engine::ShapedGlyph>& glyphs) override;
    Engine::GlyphBitmap RasterizeShapedGlyph(std::uint16_t face, std::uint16_t id, int fontSize, int outline) override;
    TextShaper& Shaper() { return *_shaper; }

private:
    Font& FontOf(Engine::FontWeight weight);
    /// The weight's font where it draws the character, else the fallback.
    Font& FontFor(Engine::FontWeight weight, char32_t character);

    std::map<Engine::FontWeight, std::unique_ptr<Font>> _fonts;
    std::unique_ptr<Font> _fallback;
    std::unique_ptr<TextShaper> _shaper;
};

} // namespace Platform::Sdl
