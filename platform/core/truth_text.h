#pragma once

#include <string_view>

namespace Platform {

/// A truth value as logs and reports spell it.
constexpr std::string_view TruthText(bool value) {
    return value ? "True" : "False";
}

} // namespace Platform
