#pragma once

#include <string_view>

namespace Game::Screens {

/// The preference that holds the `BoosterType` last taken into a match.
inline constexpr std::string_view LastSelectedBoosterTypeKey = "LastSelectedBoosterTypeKey";

} // namespace Game::Screens
