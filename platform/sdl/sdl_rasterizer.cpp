/*
 * Turns SVG, PNG and JPEG bytes into bitmaps, bitmaps into PNG, and characters into glyph
 * pictures. Pictures pass through an SDL surface that is freed as soon as it has been converted.
 * Single characters are drawn by a font per weight or by a shared fallback, while whole lines go
 * to the `TextShaper`, whose face numbers and glyph ids come back through `RasterizeShapedGlyph`.
 * The fonts of the two ways are held apart.
 */
#include "platform/sdl/sdl_rasterizer.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/sdl/font.h"
#include "platform/sdl/picture_header.h"
#include "platform/sdl/surface.h"
#include "platform/sdl/text_shaper.h"

namespace Platform::Sdl {

using Engine::Bitmap;
using Engine::FontWeight;

namespace {

using Stream = Owned<SDL_RWops, SDL_RWclose>;

Stream Reading(std::string_view bytes) {
    // The stream reads the caller's bytes in place, so they must outlive it. SDL makes no stream
    // of zero bytes, which is how an empty picture ends in an exception.
    return Stream(Required(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), "The picture is empty"));
}

/// Far more than any avatar needs.
constexpr std::size_t MostPictureBytes = 16 << 20;
constexpr int LongestPictureSide = 4096;

/// Room for a PNG file that compression did nothing for.
std::size_t LargestPngOf(const Bitmap& picture) {
    constexpr std::size_t Headers = 1024;
    return 2 * picture.Pixels().size_bytes() + Headers;
}

} // namespace

SdlRasterizer::SdlRasterizer()
    : _shaper(std::make_unique<TextShaper>(FontFiles{.Heavy = GLIMORA_HEAVY_FONT,
                                                     .Bold = GLIMORA_BOLD_FONT,
                                                     .Fallback = GLIMORA_FALLBACK_FONT,
                                                     .ScriptFolder = GLIMORA_SCRIPT_FONTS,
                                                     .Ideographs = GLIMORA_IDEOGRAPH_FONT,
                                                     .Emoji = GLIMORA_EMOJI_FONT})) {}

// Defined here because the header only declares `Font` and `TextShaper`, and their owners need the
// full types to delete them.
SdlRasterizer::~SdlRasterizer() = default;

Bitmap SdlRasterizer::RasterizeSvg(std::string_view document, Engine::Framing framing) const {
    // A large drawing is held twice at most, and only until its surface is let go of.
    Bitmap picture = [&] {
        const Surface drawn(Required(IMG_LoadSVG_RW(Reading(document).get()), "Cannot draw the SVG"));
        // A framed drawing gets one blank pixel on every side, so a 64 x 64 drawing becomes 66 x
        // 66 before `FillFrame` runs.
        return ToBitmap(*drawn, framing == Engine::Framing::Framed ? 1 : 0);
    }();
    if (framing == Engine::Framing::Framed) Engine::FillFrame(picture);
    return picture;
}

Bitmap SdlRasterizer::DecodeImage(std::string_view bytes) const {
    // These bytes come from the network, so SDL's many other decoders never see them, and nothing is decoded before
    // its size is known to be sane.
    if (bytes.size() > MostPictureBytes) {
        throw std::runtime_error(fmt::format("The picture has {} bytes, more than the {} that are allowed.",
                                             bytes.size(), MostPictureBytes));
    }
    const Stream stream = Reading(bytes);
    // Both probes put the stream back where it was, so the decoder below starts at the first byte.
    const bool isPng = IMG_isPNG(stream.get());
    if (!isPng && !IMG_isJPG(stream.get())) throw std::runtime_error("The picture is neither PNG nor JPEG.");
    const auto size = PictureSizeOf(bytes);
    if (!size) throw std::runtime_error("The picture's size cannot be read.");
    // At the limit a picture takes 4096 x 4096 x 4 bytes, which is 64 MB, for each copy held.
    if (size->Width > LongestPictureSide || size->Height > LongestPictureSide) {
        throw std::runtime_error(fmt::format("The picture is {} x {} pixels; at most {} a side are allowed.",
                                             size->Width, size->Height, LongestPictureSide));
    }
    const auto decode = isPng ? IMG_LoadPNG_RW : IMG_LoadJPG_RW;
    const Surface decoded(Required(decode(stream.get()), "Cannot read the picture"));
    return ToBitmap(*decoded);
}

std::string SdlRasterizer::EncodePng(const Bitmap& picture) const {
    // SDL writes into this fixed block and cannot enlarge it, so it must be big enough from the
    // start.
    std::string bytes(LargestPngOf(picture), '\0');
    const Stream stream(Required(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), "Cannot write a PNG"));
    // The 0 leaves the stream open, since its position is still needed below and its owner closes
    // it.
    if (IMG_SavePNG_RW(ToSurface(picture).get(), stream.get(), 0) != 0) throw SdlError("Cannot write a PNG");
    // After writing, the position equals the length of the file; the unused rest is cut off.
    return bytes.substr(0, static_cast<std::size_t>(SDL_RWtell(stream.get())));
}

bool SdlRasterizer::Draws(FontWeight weight, char32_t character) {
    // True when either the weight's font or the fallback has the character.
    return FontFor(weight, character).Draws(character);
}

Engine::GlyphBitmap SdlRasterizer::RasterizeGlyph(FontWeight weight, char32_t character, int fontSize, int outline) {
    return FontFor(weight, character).Rasterize(character, fontSize, outline);
}

float SdlRasterizer::Advance(FontWeight weight, char32_t character) {
    return FontFor(weight, character).Advance(character);
}

float SdlRasterizer::Kerning(FontWeight weight, char32_t left, char32_t right) {
    // Only neighbours of one font are kerned; the weight's font sets 0 for a character that it does not draw.
    return FontOf(weight).Kerning(left, right);
}

void SdlRasterizer::Shape(FontWeight weight, std::u32string_view line, std::vector<Engine::ShapedGlyph>& glyphs) {
    _shaper->Shape(weight, line, glyphs);
}

Engine::GlyphBitmap SdlRasterizer::RasterizeShapedGlyph(std::uint16_t face, std::uint16_t id, int fontSize,
                                                        int outline) {
    return _shaper->Rasterize(face, id, fontSize, outline);
}

Font& SdlRasterizer::FontOf(FontWeight weight) {
    // The first request for a weight inserts an empty pointer, which the next line fills. If
    // opening throws, it stays empty and the next request tries again.
    std::unique_ptr<Font>& font = _fonts[weight];
    if (!font) font = std::make_unique<Font>(weight == FontWeight::Heavy ? GLIMORA_HEAVY_FONT : GLIMORA_BOLD_FONT);
    return *font;
}

Font& SdlRasterizer::FontFor(FontWeight weight, char32_t character) {
    Font& font = FontOf(weight);
    if (font.Draws(character)) return font;
    // The fallback is returned even if it lacks the character too; `Draws` is the way to find out.
    if (!_fallback) _fallback = std::make_unique<Font>(GLIMORA_FALLBACK_FONT);
    return *_fallback;
}

} // namespace Platform::Sdl
