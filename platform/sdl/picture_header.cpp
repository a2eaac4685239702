/*
 * Reads a picture's width and height straight from the bytes of a PNG or JPEG file. The opening
 * bytes decide the format; PNG keeps its size at a fixed place, while JPEG has to be walked
 * segment by segment. Reads go through a small view that checks nothing by itself, so a range must
 * be tested with `Has` before it is read.
 */
#include "platform/sdl/picture_header.h"

#include <algorithm>
#include <cstdint>

namespace Platform::Sdl {
namespace {

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";

class Bytes {
public:
    explicit Bytes(std::string_view bytes) : _bytes(bytes) {}

    // Subtracting from the size, instead of adding `at` and `count`, keeps a huge value from
    // wrapping round and passing.
    bool Has(std::size_t at, std::size_t count) const { return at <= _bytes.size() && count <= _bytes.size() - at; }
    std::uint8_t At(std::size_t at) const { return static_cast<std::uint8_t>(_bytes[at]); }
    std::uint32_t BigEndian(std::size_t at, std::size_t count) const {
        std::uint32_t value = 0;
        for (std::size_t index = 0; index < count; ++index) value = value << 8 | At(at + index);
        return value;
    }
    std::string_view Slice(std::size_t at, std::size_t count) const { return _bytes.substr(at, count); }

private:
    std::string_view _bytes;
};

std::optional<Engine::PixelSize> SizeOf(std::uint32_t width, std::uint32_t height) {
    // Keeps both sides within an int: a stated width of 0xFFFFFFFF comes out as 1073741824, not as
    // a negative number.
    constexpr std::uint32_t Largest = 1U << 30;
    return Engine::PixelSize{static_cast<int>(std::min(width, Largest)), static_cast<int>(std::min(height, Largest))};
}

// The first chunk must be the header: width and height, four bytes each.
std::optional<Engine::PixelSize> PngSize(const Bytes& bytes) {
    constexpr std::size_t Header = 8;
    // The 16 bytes are the chunk's length, its type, the width and the height.
    if (!bytes.Has(Header, 16) || bytes.Slice(Header + 4, 4) != "IHDR") return std::nullopt;
    return SizeOf(bytes.BigEndian(Header + 8, 4), bytes.BigEndian(Header + 12, 4));
}

bool IsStartOfFrame(std::uint8_t marker) {
    // C4, C8 and CC share the range but are tables.
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Segments follow one another up to the frame's header, which holds the precision, the height and the width.
std::optional<Engine::PixelSize> JpegSize(const Bytes& bytes) {
    constexpr std::uint8_t StartOfScan = 0xda;
    std::size_t at = 2;
    while (bytes.Has(at, 4) && bytes.At(at) == 0xff) {
        const std::uint8_t marker = bytes.At(at + 1);
        if (marker == 0xff) {
            // Any number of 0xff bytes may pad a marker, so one is skipped and the next looked at
            // again.
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            at += 2;
            continue;
        }
        if (marker == StartOfScan) return std::nullopt;
        if (IsStartOfFrame(marker)) {
            if (!bytes.Has(at + 5, 4)) return std::nullopt;
            return SizeOf(bytes.BigEndian(at + 7, 2), bytes.BigEndian(at + 5, 2));
        }
        // The length counts its own two bytes but not the marker's: a length of 16 moves on by 18.
        at += 2 + bytes.BigEndian(at + 2, 2);
    }
    return std::nullopt;
}

} // namespace

std::optional<Engine::PixelSize> PictureSizeOf(std::string_view bytes) {
    const Bytes reading(bytes);
    if (bytes.starts_with(PngSignature)) return PngSize(reading);
    if (bytes.starts_with("\xff\xd8")) return JpegSize(reading);
    return std::nullopt;
}

} // namespace Platform::Sdl
