/*
 * Checks how pictures become bitmaps: the size is read from a PNG or JPEG header, oversized input
 * is refused, and SVG drawings and font glyphs are rasterized. The header tests build their bytes
 * by hand, so that a picture can claim a size without holding the pixels. The drawing tests
 * compare two ways to the same bitmap, framed against bare and banded against whole.
 */
#include <algorithm>
#include <cstdlib>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/render/sprite_source.h"
#include "platform/sdl/picture_header.h"
#include "platform/sdl/sdl_rasterizer.h"

namespace Platform::Sdl {
namespace {

using Engine::Bitmap;
using Engine::PixelSize;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Writes the highest byte first, as PNG and JPEG store their numbers: BigEndian(640, 2) gives the
// bytes 02 80. At most 4 bytes, since a shift by 32 or more is undefined for this type.
std::string BigEndian(std::uint32_t value, int bytes) {
    std::string text;
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) text += static_cast<char>(value >> shift & 0xff);
    return text;
}

// The signature and the IHDR chunk alone, 33 bytes, with a zero checksum and no pixel data.
// Strings with zero bytes inside are given their length, or they would end at the first zero.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + BigEndian(13, 4) + "IHDR" + BigEndian(width, 4) +
           BigEndian(height, 4) + std::string("\x08\x06\0\0\0", 5) + BigEndian(0, 4);
}

// Puts an application segment and two fill bytes before the frame, so a reader must step over both
// to find the size. A segment's length counts its own two bytes, hence 16 for 14 bytes of content.
// The height comes before the width, the other way round from PNG.
std::string JpegHeader(std::uint32_t width, std::uint32_t height) {
    const std::string application =
        std::string("\xff\xe0", 2) + BigEndian(16, 2) + std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14);
    const std::string frame = std::string("\xff\xc2", 2) + BigEndian(11, 2) + "\x08" + BigEndian(height, 2) +
                              BigEndian(width, 2) + std::string("\x01\x01\x11\x00", 4);
    return std::string("\xff\xd8", 2) + application + std::string("\xff\xff", 2) + frame;
}

TEST(PictureHeader, TellsTheSizeOfAPngOrJpegBeforeDecoding) {
    const SdlRasterizer rasterizer;
    EXPECT_EQ(PictureSizeOf(rasterizer.EncodePng(Bitmap({3, 2}))), (PixelSize{3, 2}));
    EXPECT_EQ(PictureSizeOf(PngHeader(70000, 5)), (PixelSize{70000, 5}));
    EXPECT_EQ(PictureSizeOf(JpegHeader(640, 480)), (PixelSize{640, 480}));
    // In turn: a scan that begins with no frame before it, a PNG cut after its width (8 + 4 + 4 +
    // 4 bytes), a JPEG cut after the frame's length field, and another format.
    for (const std::string& unreadable : {std::string("\xff\xd8\xff\xda", 4), PngHeader(1, 1).substr(0, 20),
                                          JpegHeader(1, 1).substr(0, 26), std::string("GIF89a")}) {
        EXPECT_EQ(PictureSizeOf(unreadable), std::nullopt);
    }
}

TEST(PictureHeader, AnOversizedPictureFailsBeforeItIsDecoded) {
    const SdlRasterizer rasterizer;
    EXPECT_THAT([&] { rasterizer.DecodeImage(PngHeader(100000, 100000)); },
                ThrowsMessage<std::runtime_error>(HasSubstr("100000 x 100000 pixels")));
    // The header claims a mere 4 x 4 pixels, so it is the 20 MiB of data that must be refused
    // here.
    EXPECT_THAT([&] { rasterizer.DecodeImage(PngHeader(4, 4) + std::string(20 << 20, '\0')); },
                ThrowsMessage<std::runtime_error>(HasSubstr("bytes")));
    EXPECT_EQ(rasterizer.DecodeImage(rasterizer.EncodePng(Bitmap({3, 2}))).Size(), (PixelSize{3, 2}));
}

TEST(SdlRasterizer, DrawsStraightIntoTheAtlasFrame) {
    const SdlRasterizer rasterizer;
    const std::string drawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="3" height="2">)"
                                R"(<rect width="2" height="1" fill="#ff0000"/><rect x="2" width="1" height="2" )"
                                R"(fill="#0000ff" opacity="0.5"/></svg>)";
    const Bitmap bare = rasterizer.RasterizeSvg(drawing, Engine::Framing::Bare);
    const Bitmap framed = rasterizer.RasterizeSvg(drawing, Engine::Framing::Framed);
    ASSERT_EQ(bare.Size(), (PixelSize{3, 2}));
    // The frame is one pixel wide on each side and repeats the nearest edge pixel. The 3 x 2
    // drawing becomes 5 x 4, so the corner (4, 3) equals the bare (2, 1), and (0, 3) is as clear
    // as the bare (0, 1).
    EXPECT_TRUE(std::ranges::equal(framed.Pixels(), Engine::Framed(bare).Pixels()));
    EXPECT_EQ(framed.At(0, 0), (Engine::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(framed.At(4, 3), bare.At(2, 1));
    EXPECT_EQ(framed.At(0, 3), (Engine::Pixel{}));
}

// The last piece of the literal needs the ~ delimiter, because the text url(#g)" holds the two
// characters that would end a plain raw string.
TEST(SdlRasterizer, DrawsALargeDrawingInBandsAsItDrawsTheWhole) {
    // Shapes across the bands' edges, a gradient and a view box that does not begin at the origin.
    std::string drawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920" )"
                          R"(viewBox="10 -20 540 960"><defs><linearGradient id="g"><stop offset="0" )"
                          R"(stop-color="#ff0000"/><stop offset="1" stop-color="#0000ff" stop-opacity="0.3"/>)"
                          R"~(</linearGradient></defs><rect x="40" y="100" width="300" height="500" fill="url(#g)"/>)~";
    for (int dot = 0; dot < 40; ++dot) {
        drawing += fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="#d9ccff" opacity="0.6"/>)", 20 + dot * 13,
                               dot * 23.3 - 15, 0.75 + dot % 4);
    }
    drawing += "</svg>";
    const Engine::SpriteSource source{.Size = {1080, 1920}, .Content = Engine::SvgDrawing(drawing)};
    const SdlRasterizer rasterizer;
    for (const float density : {0.9f, 0.6667f}) {
        const Bitmap banded = source.Rasterize(rasterizer, density, Engine::Framing::Framed);
        const auto& svg = std::get<Engine::SvgDrawing>(source.Content);
        // The size comes from the banded result, less the frame's two pixels, so that both are
        // drawn at the same rounded size.
        const Bitmap whole =
            rasterizer.RasterizeSvg(svg.DocumentOf({banded.Width() - 2, banded.Height() - 2}), Engine::Framing::Framed);
        // The loop below indexes both bitmaps by one counter, so a difference in size has to end
        // the test here.
        ASSERT_EQ(banded.Size(), whole.Size());
        int farthest = 0;
        for (std::size_t at = 0; at < whole.Pixels().size(); ++at) {
            const auto [r, g, b, a] = banded.Pixels()[at];
            const auto [wr, wg, wb, wa] = whole.Pixels()[at];
            farthest = std::max({farthest, std::abs(r - wr), std::abs(g - wg), std::abs(b - wb), std::abs(a - wa)});
        }
        // One step in a channel is allowed for rounding; a seam or a shifted band would differ by
        // far more.
        EXPECT_LE(farthest, 1) << density;
        // Two blank bitmaps would also be equal, so the drawing must have left a good deal of ink.
        EXPECT_GT(std::ranges::count_if(whole.Pixels(), [](Engine::Pixel pixel) { return pixel.A > 0; }), 10000);
    }
}

TEST(SdlRasterizer, DrawsTheLettersOfEveryScriptThatOneOfItsFontsHas) {
    SdlRasterizer rasterizer;
    const auto inked = [](const Bitmap& shape) {
        return std::ranges::count_if(shape.Pixels(), [](Engine::Pixel pixel) { return pixel.A > 0; });
    };
    for (const Engine::FontWeight weight : {Engine::FontWeight::Heavy, Engine::FontWeight::Bold}) {
        // Latin, Cyrillic, Greek, Arabic and Hebrew letters; the last two only the fallback has.
        for (const char32_t letter : {U'\u015E', U'\u0416', U'\u03B6', U'\u0644', U'\u05D0'}) {
            const auto shown = fmt::format("U+{:04X}", static_cast<std::uint32_t>(letter));
            ASSERT_TRUE(rasterizer.Draws(weight, letter)) << shown;
            EXPECT_GT(rasterizer.Advance(weight, letter), 0.2f) << shown;
            EXPECT_GT(inked(rasterizer.RasterizeGlyph(weight, letter, 40, 0).Shape), 40) << shown;
            const Engine::GlyphBitmap outlined = rasterizer.RasterizeGlyph(weight, letter, 40, 3);
            // The same glyph with an outline of 3 must cover more pixels than without one.
            EXPECT_GT(inked(outlined.Shape), inked(rasterizer.RasterizeGlyph(weight, letter, 40, 0).Shape)) << shown;
            // A letter sits on the baseline whichever font draws it.
            EXPECT_GT(outlined.Origin.Y, 20) << shown;
            EXPECT_LT(outlined.Origin.Y, outlined.Shape.Height()) << shown;
        }
        // A letter that no font has, and a mark that steers the text, stay left out.
        for (const char32_t nothing : {U'\u0E01', U'\u200B'}) {
            EXPECT_FALSE(rasterizer.Draws(weight, nothing));
            // The advance is zero too, so a character left out leaves no gap in the text.
            EXPECT_EQ(rasterizer.Advance(weight, nothing), 0);
        }
    }
}

} // namespace
} // namespace Platform::Sdl
