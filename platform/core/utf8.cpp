/*
 * Converts between UTF-8 and code points, with the same tables for both directions. TakeCodePoint
 * shortens the caller's view as it reads, and the decoding and counting loops call it until that
 * view is empty. Malformed bytes become replacement characters, so a damaged text still decodes to
 * its end.
 */
#include "platform/core/utf8.h"

#include <array>
#include <bit>
#include <stdexcept>

namespace Platform {
namespace {

constexpr int BitsPerTrailingByte = 6;
constexpr unsigned TrailingMark = 0x80;
constexpr unsigned TrailingBits = 0x3F;

/// By the number of trailing bytes: the smallest character that needs so many, and the mark of the leading byte.
constexpr std::array<char32_t, 4> Smallest = {0, 0x80, 0x800, 0x10000};
constexpr std::array<unsigned, 4> LeadingMark = {0, 0xC0, 0xE0, 0xF0};

bool IsCharacter(char32_t number) {
    const bool isSurrogate = number >= 0xD800 && number <= 0xDFFF;
    return number <= 0x10FFFF && !isSurrogate;
}

} // namespace

char32_t TakeCodePoint(std::string_view& text) {
    if (text.empty()) throw std::out_of_range("The text has no character left.");
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);

    // The leading ones give the length of the whole sequence: 0xE2 is 11100010 in binary, so three
    // bytes, two of them trailing.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a trailing byte that follows no leading byte. Only that byte is
    // consumed.
    if (length == 1 || length > 4) return ReplacementCharacter;

    const int trailing = length - 1;
    char32_t codePoint = lead & ~LeadingMark[trailing];
    for (int taken = 0; taken < trailing; ++taken) {
        if (text.empty()) return ReplacementCharacter;
        const auto byte = static_cast<unsigned char>(text.front());
        // The unfitting byte stays in the text, since it may begin the next character.
        if ((byte & ~TrailingBits) != TrailingMark) return ReplacementCharacter;
        codePoint = codePoint << BitsPerTrailingByte | (byte & TrailingBits);
        text.remove_prefix(1);
    }
    // An overlong form is refused here: 0xC0 0x80 gives 0, but two bytes are only for 0x80 and
    // above.
    return codePoint >= Smallest[trailing] && IsCharacter(codePoint) ? codePoint : ReplacementCharacter;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += TakeCodePoint(text);
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (char32_t codePoint : codePoints) {
        if (!IsCharacter(codePoint)) codePoint = ReplacementCharacter;
        int trailing = Smallest.size() - 1;
        while (codePoint < Smallest[trailing]) --trailing;

        // U+20AC needs two trailing bytes: 0xE0 | 0x2 gives 0xE2, then the loop adds 0x82 and
        // 0xAC, highest bits first.
        text += static_cast<char>(LeadingMark[trailing] | codePoint >> (trailing * BitsPerTrailingByte));
        while (trailing-- > 0) {
            text += static_cast<char>(TrailingMark | (codePoint >> (trailing * BitsPerTrailingByte) & TrailingBits));
        }
    }
    return text;
}

std::size_t Utf16Length(std::string_view text) {
    constexpr char32_t LastSingleUnit = 0xFFFF;
    std::size_t units = 0;
    while (!text.empty()) units += TakeCodePoint(text) > LastSingleUnit ? 2 : 1;
    return units;
}

} // namespace Platform
