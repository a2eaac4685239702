#pragma once

#include <string_view>

namespace Game::Screens {

/// The preference that holds the highest studio whose unlocking the ladder has shown.
inline constexpr std::string_view HighestStudioIdKey = "HighestStudioId";

} // namespace Game::Screens
