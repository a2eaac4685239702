/*
 * Converts colours from and to their hexadecimal text; malformed text gives no colour instead of
 * an exception.
 */
#include "platform/engine/math/color.h"

#include <array>
#include <charconv>

#include <fmt/format.h>

namespace Platform::Engine {

std::optional<Color> Color::TryParse(std::string_view text) {
    constexpr std::size_t DigitsPerChannel = 2;
    constexpr int Hexadecimal = 16;

    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 * DigitsPerChannel && text.size() != 4 * DigitsPerChannel) return std::nullopt;

    // Opacity starts at 255, which stays when the text has six digits.
    std::array<std::uint8_t, 4> bytes{0, 0, 0, ToByte(1)};
    for (std::size_t channel = 0; !text.empty(); ++channel, text.remove_prefix(DigitsPerChannel)) {
        const char* end = text.data() + DigitsPerChannel;
        // Parsing stops at the first character that is no hexadecimal digit, so "1g" ends early
        // and is refused.
        if (std::from_chars(text.data(), end, bytes.at(channel), Hexadecimal).ptr != end) return std::nullopt;
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string Color::ToString() const {
    const std::string opaque = fmt::format("#{:02x}{:02x}{:02x}", ToByte(R), ToByte(G), ToByte(B));
    // Compared as bytes: an opacity of 0.999 rounds to 255 and is left out.
    return ToByte(A) == ToByte(1) ? opaque : fmt::format("{}{:02x}", opaque, ToByte(A));
}

} // namespace Platform::Engine
