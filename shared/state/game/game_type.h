#pragma once

#include <string_view>

#include "platform/core/enumeration.h"

namespace ZQ::Tessaro::Shared {

ENUMERATION(GameType, Normal = 0, Tutorial = 10, Tournament = 20);

/// The game codes of the four scripted tutorial games.
namespace TutorialGameCodes {
inline constexpr std::string_view Tutorial1Code = "tutorial1001";
inline constexpr std::string_view Tutorial2Code = "tutorial1002";
inline constexpr std::string_view Tutorial3Code = "tutorial1003";
inline constexpr std::string_view Tutorial4Code = "tutorial1004";
} // namespace TutorialGameCodes

} // namespace ZQ::Tessaro::Shared
