#pragma once

#include <string_view>

#include <fmt/format.h>

namespace Platform {

/// Writes a text as `formatter` was told to write it (width, fill, precision). The formatters of the classes that fmt
/// prints as text come here, so that fmt's writing of a text is made once, not in every file that prints one.
fmt::format_context::iterator FormatAsText(const fmt::formatter<std::string_view>& formatter, std::string_view text,
                                           fmt::format_context& context);

} // namespace Platform
