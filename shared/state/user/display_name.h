#pragma once

#include <cstddef>
#include <string_view>

namespace ZQ::Tessaro::Shared {

/// In UTF-16 units.
constexpr std::size_t ShortestName = 3;
constexpr std::size_t LongestName = 32;

/// One rule for every name that a rival may see, however it comes: 3 to 32 UTF-16 units, no control or format
/// character, and something to see. The client asks it of a typed name before it offers to send it.
bool IsFitName(std::string_view name);

} // namespace ZQ::Tessaro::Shared
