#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/json.h"

namespace Platform {

/// The longest YAML file that is read: thirty times the longest that the game brings, and read in a moment.
inline constexpr std::size_t MaxYamlSize = 256 << 10;

/// What the aliases of one document may stand for together: each value counts one, and each letter of a text or a key
/// one more. A copy of a small template fits many times over; an alias of an alias of an alias... does not.
inline constexpr std::size_t MaxYamlAliasExpansion = 100'000;

/// Parses hand-written YAML into a strict reader whose errors begin with `source`. Throws `JsonError`.
///
/// An unquoted scalar is a number, true, false or null if it looks like one; quote a text that does.
JsonReader ParseYaml(std::string_view text, std::string source);

JsonReader ReadYamlFile(const std::filesystem::path& file);

template <class T>
T LoadYaml(const std::filesystem::path& file) {
    return Read<T>(ReadYamlFile(file));
}

} // namespace Platform
