#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform {

/// Stands for bytes that are not UTF-8, and for numbers that are no character.
inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

/// Removes the first character from a text that is not empty, and returns it.
char32_t TakeCodePoint(std::string_view& text);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);

/// The length in UTF-16 units, which is how servers count a name.
std::size_t Utf16Length(std::string_view text);

} // namespace Platform
