#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/json.h"

namespace Platform {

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
