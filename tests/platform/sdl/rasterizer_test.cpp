#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/sdl/picture_header.h"
#include "platform/sdl/sdl_rasterizer.h"

namespace Platform::Sdl {
namespace {

using Engine::Bitmap;
using Engine::PixelSize;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string BigEndian(std::uint32_t value, int bytes) {
    std::string text;
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) text += static_cast<char>(value >> shift & 0xff);
    return text;
}

std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + BigEndian(13, 4) + "IHDR" + BigEndian(width, 4) +
           BigEndian(height, 4) + std::string("\x08\x06\0\0\0", 5) + BigEndian(0, 4);
}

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
    for (const std::string& unreadable : {std::string("\xff\xd8\xff\xda", 4), PngHeader(1, 1).substr(0, 20),
                                          JpegHeader(1, 1).substr(0, 26), std::string("GIF89a")}) {
        EXPECT_EQ(PictureSizeOf(unreadable), std::nullopt);
    }
}

TEST(PictureHeader, AnOversizedPictureFailsBeforeItIsDecoded) {
    const SdlRasterizer rasterizer;
    EXPECT_THAT([&] { rasterizer.DecodeImage(PngHeader(100000, 100000)); },
                ThrowsMessage<std::runtime_error>(HasSubstr("100000 x 100000 pixels")));
    EXPECT_THAT([&] { rasterizer.DecodeImage(PngHeader(4, 4) + std::string(20 << 20, '\0')); },
                ThrowsMessage<std::runtime_error>(HasSubstr("bytes")));
    EXPECT_EQ(rasterizer.DecodeImage(rasterizer.EncodePng(Bitmap({3, 2}))).Size(), (PixelSize{3, 2}));
}

} // namespace
} // namespace Platform::Sdl
