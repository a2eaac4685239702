/*
 * Holds the names that reports are made of, so that the callers of the analytics service spell a
 * screen, button or event the same way. A click report, for instance, joins a button text with the
 * text of the screen or popup it was pressed on. The constants are inline views of literals: they
 * allocate nothing, and the characters live as long as the program. The text is what goes out, so
 * an identifier can be renamed freely, while a changed text starts a new series in the collected
 * data.
 */
#pragma once

#include <string_view>

/// The fixed texts that reports are made of.
namespace Game::Analytics::AnalyticsConstants {

// Sent as the GameName attribute of the events that AnalyticsService builds, and also set as the
// game name in the SDK's identity. Both take it from here, so they cannot drift apart.
inline constexpr std::string_view GameName = "Glimora";

// Screens and popups
inline constexpr std::string_view HomeScreen = "HomeScreen";
inline constexpr std::string_view MatchmakingScreen = "MatchmakingScreen";
inline constexpr std::string_view BoosterSelectionScreen = "BoosterSelectionScreen";
inline constexpr std::string_view BoosterUnlockedScreen = "BoosterUnlockedScreen";
inline constexpr std::string_view TutorialBoosterUnlockedScreen = "TutorialBoosterUnlockedScreen";
inline constexpr std::string_view EndGameScreen = "EndGameScreen";
inline constexpr std::string_view HomeSettingsScreen = "HomeSettingsScreen";
inline constexpr std::string_view ProfileScreen = "ProfileScreen";
inline constexpr std::string_view SplashScreen = "SplashScreen";
inline constexpr std::string_view MatchScreen = "MatchScreen";
inline constexpr std::string_view GameScreen = "GameScreen";
inline constexpr std::string_view NotificationRequestPopup = "NotificationRequestPopup";
inline constexpr std::string_view WinnersWheelScreen = "WinnersWheelScreen";
inline constexpr std::string_view LadderScreen = "LadderScreen";
inline constexpr std::string_view RewardRevealScreen = "RewardRevealScreen";
inline constexpr std::string_view FbAccountSelectionPopup = "FbAccountSelectionPopup";
inline constexpr std::string_view FbAccountSelectionAreYouSurePopup = "FbAccountSelectionAreYouSurePopup";
// The reported text begins with FB, unlike the identifier and the neighbouring texts. Whoever
// looks for this popup in the collected data has to use that spelling.
inline constexpr std::string_view FbLogoutPopup = "FBLogoutPopup";
inline constexpr std::string_view FbLoginSuccessPopup = "FbLoginSuccessPopup";
// Used in two roles by the popup's mediator: as the screen name of the visit and as the source of
// the click on its okay button. Sharing one text lets the two reports be joined.
inline constexpr std::string_view OnFirePopup = "OnFirePopup";

// Buttons
inline constexpr std::string_view SfxButton = "SfxButton";
// A button text becomes the first stage of a UIClick event and the source of the click the second.
// Pressing okay in the on fire popup gives the stages OkayButton and OnFirePopup.
inline constexpr std::string_view MusicButton = "MusicButton";
inline constexpr std::string_view PlayButton = "PlayButton";
inline constexpr std::string_view CancelButton = "CancelButton";
inline constexpr std::string_view ShuffleButton = "ShuffleButton";
inline constexpr std::string_view HammerButton = "HammerButton";
inline constexpr std::string_view BoosterActivateButton = "BoosterActivateButton";
inline constexpr std::string_view EmojiButton = "EmojiButton";
inline constexpr std::string_view LanguageButton = "LanguageButton";
inline constexpr std::string_view LoginWithFacebookButton = "LoginWithFacebookButton";
inline constexpr std::string_view LogoutFromFacebookButton = "LogoutFromFacebookButton";
inline constexpr std::string_view NotificationRequestLaterButton = "NotificationRequestLaterButton";
inline constexpr std::string_view NotificationRequestApproveButton = "NotificationRequestApproveButton";
inline constexpr std::string_view FacebookLoginMaybeLater = "FacebookLoginMaybeLater";
inline constexpr std::string_view HomeFacebookAdviceButton = "HomeFacebookAdviceButton";
inline constexpr std::string_view LadderHomeButton = "LadderHomeButton";
inline constexpr std::string_view LadderHomeButtonClaimReward = "LadderHomeButtonClaimReward";
inline constexpr std::string_view LadderHomeButtonClaimMultipleRewards = "LadderHomeButtonClaimMultipleRewards";
inline constexpr std::string_view LadderCheckpointButton = "LadderCheckpointButton";
inline constexpr std::string_view RewardRevealOkButton = "RewardRevealOkButton";
inline constexpr std::string_view LadderBackButton = "LadderBackButton";
inline constexpr std::string_view FbAccountSelectionPopupContinueButton = "FbAccountSelectionPopupContinueButton";
/// It is reported as the continue button is.
inline constexpr std::string_view FbAccountSelectionAreYouSurePopupBackButton = "FbAccountSelectionPopupContinueButton";
// It has a text of its own, so confirmations can be counted by the button name alone. The back
// button of the same popup shares its text with another button and needs the click source to be
// told apart.
inline constexpr std::string_view FbAccountSelectionAreYouSurePopupConfirmButton =
    "FbAccountSelectionAreYouSurePopupConfirmButton";
// Not tied to one popup by its text, so the click source has to say where it was pressed.
inline constexpr std::string_view OkayButton = "OkayButton";
inline constexpr std::string_view HomeButton = "HomeButton";

// Events
inline constexpr std::string_view TechnicalLossOpened = "TechnicalLossOpened";
inline constexpr std::string_view TechnicalLossClosed = "TechnicalLossClosed";
inline constexpr std::string_view TechnicalWinOpened = "TechnicalWinOpened";
inline constexpr std::string_view TechnicalWinClosed = "TechnicalWinClosed";
inline constexpr std::string_view UserFocusStatusChanged = "UserFocusStatusChanged";
inline constexpr std::string_view Surrender = "Surrender";
inline constexpr std::string_view FbLogin = "FbLogin";
inline constexpr std::string_view FbLogout = "FbLogout";
inline constexpr std::string_view LadderHomeButtonClaimRewardButtonNumOfUnclaimedRewards =
    "LadderHomeButtonClaimRewardButtonNumOfUnclaimedRewards";
inline constexpr std::string_view OnFireAchieved = "OnFireAchieved";

} // namespace Game::Analytics::AnalyticsConstants
