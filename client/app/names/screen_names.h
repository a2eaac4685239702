/*
 * Names screens and popups independently of the scene files. A screen's text may equal that of its
 * scene, as "Home" does, or differ, so neither can stand in for the other.
 */
#pragma once

#include <string_view>

/// The screens and popups that the boot registers.
namespace Game::ScreenNames {

inline constexpr std::string_view Startup = "Startup";
inline constexpr std::string_view UpdateRequired = "UpdateRequired";
inline constexpr std::string_view Home = "Home";
inline constexpr std::string_view BoosterSelection = "BoosterSelection";
inline constexpr std::string_view BoosterUnlocked = "BoosterUnlocked";
inline constexpr std::string_view Matchmaking = "Matchmaking";
inline constexpr std::string_view Game = "Game";
inline constexpr std::string_view GameEnd = "GameEnd";
// The scene of similar name ends in Overlay, not Popup.
inline constexpr std::string_view MatchMakingSeparatorPopup = "MatchMakingSeparatorPopup";
inline constexpr std::string_view Ladder = "Ladder";
inline constexpr std::string_view LadderRewardReveal = "LadderRewardReveal";
// The similar scene is plain "ObjectReveal".
inline constexpr std::string_view ObjectRevealPopup = "ObjectRevealPopup";
// Here the constant says Popup but the text says Overlay, which equals the scene's text.
inline constexpr std::string_view NotificationRequestPopup = "NotificationRequestOverlay";
inline constexpr std::string_view WinnersWheel = "WinnersWheel";
inline constexpr std::string_view OnFirePopup = "OnFirePopup";
inline constexpr std::string_view FacebookLoginAdvicePopup = "FacebookLoginAdvicePopup";
inline constexpr std::string_view FacebookLogoutAreYouSurePopup = "FacebookLogoutAreYouSurePopup";

} // namespace Game::ScreenNames
