#pragma once

#include <cstddef>
#include <string_view>

namespace ZQ::Tessaro::Shared {

/// In UTF-16 units.
constexpr std::size_t ShortestName = 3;
constexpr std::size_t LongestName = 32;

/// Letters of real writing carry a few marks at most; more pile up into a smear over the rival's name plate.
constexpr int MostMarksOnALetter = 6;

/// One rule for every name that a rival may see, however it comes: UTF-8 of 3 to 32 UTF-16 units, in which every
/// character draws and something is seen. So no control, format, unassigned, private or surrogate character, and
/// nothing that draws as nothing by itself, but where a sequence gives it its look: a joiner between two characters
/// that are seen, a variation selector after the character that it selects a look of, tags that spell a region after
/// a black flag. At most `MostMarksOnALetter` marks on one letter. The client asks it of a typed name before it offers
/// to send it.
bool IsFitName(std::string_view name);

} // namespace ZQ::Tessaro::Shared
