#pragma once

#include <string_view>

namespace Game::Screens {

// What the home screen remembers of the win streak. The game end reads it to tell what a match has changed.

inline constexpr std::string_view IsOnFireUnlockedKey = "IsOnFireUnlocked";
/// At the last visit.
inline constexpr std::string_view IsOnFireActiveKey = "IsOnFireActive";
inline constexpr std::string_view IsOnFirePopupShowedKey = "IsOnFirePopupShowed";

} // namespace Game::Screens
