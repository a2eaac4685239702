#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "platform/core/format_as_text.h"

namespace Platform {

bool EqualsIgnoringAsciiCase(std::string_view left, std::string_view right);
std::string ToLowerAscii(std::string_view text);

/// The text without the ASCII white space around it.
std::string_view Trim(std::string_view text);

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view sought, std::string_view replacement);

/// The number that the whole text spells, or none when it spells none that fits T.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

template <class T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string_view>;
};

} // namespace Platform

/// Whatever has a `ToString()` can be given to fmt.
template <class T>
struct fmt::formatter<T, char, std::enable_if_t<Platform::HasToString<T>>> : fmt::formatter<std::string_view> {
    auto format(const T& value, format_context& context) const {
        return Platform::FormatAsText(*this, value.ToString(), context);
    }
};
