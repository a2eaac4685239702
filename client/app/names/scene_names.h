/*
 * Names the scenes by their files, apart from the screens in ScreenNames. Several names occur in
 * both lists, but not all agree, so take the constant from the list that the call expects.
 */
#pragma once

#include <string_view>

/// The files of assets/scenes.
namespace Game::SceneNames {

inline constexpr std::string_view Startup = "Startup";
inline constexpr std::string_view UpdateRequired = "UpdateRequired";
inline constexpr std::string_view Home = "Home";
inline constexpr std::string_view BoosterSelection = "BoosterSelection";
inline constexpr std::string_view BoosterUnlocked = "BoosterUnlocked";
// The text has a capital second M; the screen's text is "Matchmaking".
inline constexpr std::string_view Matchmaking = "MatchMaking";
// Does not hide the namespace Game: before "::" the language ignores variables.
inline constexpr std::string_view Game = "Game";
// Has no counterpart in ScreenNames.
inline constexpr std::string_view GameUI = "GameUI";
inline constexpr std::string_view GameEnd = "GameEnd";
inline constexpr std::string_view MatchMakingSeparatorOverlay = "MatchMakingSeparatorOverlay";
inline constexpr std::string_view Ladder = "Ladder";
inline constexpr std::string_view LadderRewardReveal = "LadderRewardReveal";
inline constexpr std::string_view ObjectReveal = "ObjectReveal";
inline constexpr std::string_view NotificationRequestOverlay = "NotificationRequestOverlay";
inline constexpr std::string_view WinnersWheel = "WinnersWheel";
inline constexpr std::string_view OnFirePopupOverlay = "OnFirePopupOverlay";
inline constexpr std::string_view FacebookLoginAdvicePopup = "FacebookLoginAdvicePopup";
inline constexpr std::string_view FacebookLogoutAreYouSurePopup = "FacebookLogoutAreYouSurePopup";

} // namespace Game::SceneNames
