#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// Ways to cut a fuzzer's input into the parts of what a target feeds.
namespace Fuzz {

inline std::string_view TextOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Takes the text up to the next line feed, which it drops with a carriage return before it.
inline std::string_view TakeLine(std::string_view& text) {
    const auto end = text.find('\n');
    auto line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

} // namespace Fuzz
