/*
 * Gives the events constants for their texts, so that the code that fires and the code that
 * subscribes can meet without including each other. LocalizationService fires LocalizationChanged
 * in this way, and ExtrudedTextViewController and LocalizationMediator hear it. A constant says
 * nothing about the payload: sender and handler must agree on that themselves, as with
 * FloatingTextEvent for ShowFloatingText. Keep the texts distinct, because two constants with
 * equal text would name the same event. Most constants repeat their own name as text, but four do
 * not, so compare the text and not the identifier when tracing an event.
 */
#pragma once

#include <string_view>

/// The named events of the game. The framework's own are in `FrameworkEventNames`.
namespace Game::EventNames {

// Account
inline constexpr std::string_view UserAuthenticated = "UserAuthenticated";
inline constexpr std::string_view UserGoldUpdated = "UserGoldUpdated";
inline constexpr std::string_view UserTrophyUpdated = "UserTrophyUpdated";
inline constexpr std::string_view UserNameChanged = "UserNameChanged";
inline constexpr std::string_view UserInfoUpdated = "UserInfoUpdated";
inline constexpr std::string_view UserBoosterInfoUpdated = "UserBoosterInfoUpdated";
// Not the same event as UserInfoUpdated, though it uses nearly the same words. The compiler
// accepts either one where a name is wanted.
inline constexpr std::string_view UpdateUserInfo = "UpdateUserInfo";
inline constexpr std::string_view LinkedToAccount = "LinkedToAccount";

// Definitions and rewards from the server
inline constexpr std::string_view GetLadderDefinitionResponseReceived = "GetLadderDefinitionResponseReceived";
inline constexpr std::string_view BoosterConfigObtained = "BoosterConfigObtained";
inline constexpr std::string_view ConfigDataObtained = "ConfigDataObtained";
inline constexpr std::string_view GetProgressiveEventDefinitionResponseReceived =
    "GetProgressiveEventDefinitionResponseReceived";
inline constexpr std::string_view ClaimProgressiveEventRewardResponseReceived =
    "ClaimProgressiveEventRewardResponseReceived";
inline constexpr std::string_view LadderCheckpointRewardClaimed = "LadderCheckpointRewardClaimed";
inline constexpr std::string_view WinnersWheelProgressChanged = "WinnersWheelProgressChanged";

// Opening screens and popups
inline constexpr std::string_view OpenStartupScreen = "OpenStartupScreen";
// The text is that of an event, not of a screen: the screen itself is "Home" in ScreenNames. The
// two kinds of constant have the same type, so a mix-up compiles.
inline constexpr std::string_view OpenHomeScreen = "OpenHomeScreen";
inline constexpr std::string_view OpenGameScreen = "OpenGameScreen";
inline constexpr std::string_view OpenLadderScreen = "OpenLadderScreen";
inline constexpr std::string_view OpenBoosterSelectionScreen = "OpenBoosterSelectionScreen";
// Written with a small second m, like the text of the screen, "Matchmaking". The scene is
// "MatchMaking", and the Socket events below use that capital too.
inline constexpr std::string_view OpenMatchmakingScreen = "OpenMatchmakingScreen";
inline constexpr std::string_view OpenRewardRevealScreen = "OpenRewardRevealScreen";
inline constexpr std::string_view OpenObjectRevealPopup = "OpenObjectRevealPopup";
inline constexpr std::string_view OpenWinnersWheelScreen = "OpenWinnersWheelScreen";
inline constexpr std::string_view OpenFacebookLoginAdvicePopup = "OpenFacebookLoginAdvicePopup";
inline constexpr std::string_view OpenFacebookLogoutAreYouSurePopup = "OpenFacebookLogoutAreYouSurePopup";
// The screen's name can't be derived from this text: ScreenNames calls it
// NotificationRequestPopup, with the text "NotificationRequestOverlay".
inline constexpr std::string_view OpenNotificationRequestScreen = "OpenNotificationRequestScreen";
// The matching names differ again in their endings: the screen is "OnFirePopup" and the scene
// "OnFirePopupOverlay".
inline constexpr std::string_view OpenOnFirePopupScreen = "OpenOnFirePopupScreen";
// The text has its words in another order than the constant, "BoosterOpenInfoPopup", so a search
// for one does not find the other.
inline constexpr std::string_view OpenBoosterInfoPopup = "BoosterOpenInfoPopup";
// Begins with Show where its neighbours begin with Open, and ScreenNames has no entry for it.
inline constexpr std::string_view ShowChangeNamePopup = "ShowChangeNamePopup";

// Within the screens
inline constexpr std::string_view ChangeNameButtonClicked = "ChangeNameButtonClicked";
inline constexpr std::string_view HomePlayButtonClicked = "HomePlayButtonClicked";
inline constexpr std::string_view HomeSettingsClosed = "HomeSettingsClosed";
inline constexpr std::string_view StartMatchMakingSeparatorSequence = "StartMatchMakingSeparatorSequence";
inline constexpr std::string_view ResetLadderScene = "ResetLadderScene";
inline constexpr std::string_view UserBoosterChose = "UserBoosterChose";
inline constexpr std::string_view CloseBoosterSelectionScreen = "CloseBoosterSelectionScreen";
// SceneNames and ScreenNames each have a BoosterUnlocked with this same text. The three are equal
// as strings but serve different lookups, so changing one does not call for changing the others.
inline constexpr std::string_view BoosterUnlocked = "BoosterUnlocked";
inline constexpr std::string_view BoosterBought = "BoosterBought";

// Overlays, texts and audio
inline constexpr std::string_view ShowFloatingText = "ShowFloatingText";
// BlockerMediator switches its image on for this. Calls do not add up: after two ShowBlocker, a
// single HideBlocker uncovers the screens, even if the other sender still wants them covered.
inline constexpr std::string_view ShowBlocker = "ShowBlocker";
// Harmless without an earlier ShowBlocker, as the image is then just switched off again.
inline constexpr std::string_view HideBlocker = "HideBlocker";
// Fired without a payload once the new words are in place, so handlers ask ILocalizationService
// for them. It also comes at start-up and when the current language is chosen again.
inline constexpr std::string_view LocalizationChanged = "LocalizationChanged";
// The request, with ChangeLocalizationEvent as its payload; LocalizationChanged is the outcome.
// The service fires nothing for a country without texts, so do not wait for an answer to every
// request.
inline constexpr std::string_view ChangeLocalization = "ChangeLocalization";
inline constexpr std::string_view PlayAudio = "PlayAudio";
inline constexpr std::string_view StopMusic = "StopMusic";
// Separate from StopMusic: a subscriber to one is not told of the other.
inline constexpr std::string_view MuteMusic = "MuteMusic";

// The match
inline constexpr std::string_view BoardInitialized = "BoardInitialized";
// Two more events name a move count, TurnPlayerMoveCountChanged and SyncMoveCount. Check which of
// the three a display has to follow.
inline constexpr std::string_view UpdateMoveCount = "UpdateMoveCount";
inline constexpr std::string_view ExtraMoveReceived = "ExtraMoveReceived";
inline constexpr std::string_view CustomTextFeedbackReceived = "CustomTextFeedbackReceived";
// One of four events that name a score, with TotalScoreUpdate, TurnPlayerScoreChanged and
// SyncScore. Each has its own subscribers.
inline constexpr std::string_view UpdateScore = "UpdateScore";
inline constexpr std::string_view TotalScoreUpdate = "TotalScoreUpdate";
// Spelled with one r after the c-c-u, like the two ExtraMoveOccured events of the tutorial. Code
// or data that writes the text out must match it letter for letter.
inline constexpr std::string_view FailedTouchOccured = "FailedTouchOccured";
inline constexpr std::string_view PieceAnimationCompleted = "PieceAnimationCompleted";
// The reverse, "GameEnd", is a scene and a screen, and SocketGameEnd is an event of its own.
inline constexpr std::string_view EndGame = "EndGame";
inline constexpr std::string_view PieceSelectionPanelUpdated = "PieceSelectionPanelUpdated";
inline constexpr std::string_view PieceSelectionPanelOpened = "PieceSelectionPanelOpened";
inline constexpr std::string_view OnRivalSwitchAttempt = "OnRivalSwitchAttempt";
inline constexpr std::string_view OnRivalFirstMatch = "OnRivalFirstMatch";
inline constexpr std::string_view PauseCurrentBoardEvent = "PauseCurrentBoardEvent";
inline constexpr std::string_view ContinueCurrentBoardEvent = "ContinueCurrentBoardEvent";
inline constexpr std::string_view PotentialMoveFound = "PotentialMoveFound";
inline constexpr std::string_view SingleSurrender = "SingleSurrender";
inline constexpr std::string_view BullseyeModeStarted = "BullseyeModeStarted";
// Begins with Open but has no entry in ScreenNames, so it does not follow the pattern of the
// screen events above.
inline constexpr std::string_view OpenChatPanel = "OpenChatPanel";
inline constexpr std::string_view ChatMessageEmojiClicked = "ChatMessageEmojiClicked";
inline constexpr std::string_view ShowDataDebuggerClicked = "ShowDataDebuggerClicked";

// Rounds and turns
inline constexpr std::string_view RoundBannerAnimationCompleted = "RoundBannerAnimationCompleted";
inline constexpr std::string_view HideRoundBanner = "HideRoundBanner";
inline constexpr std::string_view TurnDelayChanged = "TurnDelayChanged";
inline constexpr std::string_view TurnCurrentPlayerChanged = "TurnCurrentPlayerChanged";
inline constexpr std::string_view TurnPlayerScoreChanged = "TurnPlayerScoreChanged";
inline constexpr std::string_view TurnPlayerMoveCountChanged = "TurnPlayerMoveCountChanged";
inline constexpr std::string_view TurnTimerChanged = "TurnTimerChanged";
inline constexpr std::string_view TurnTimesUp = "TurnTimesUp";
inline constexpr std::string_view ChangeTurn = "ChangeTurn";
// Separate from SocketTurnStarted in the hub group. Subscribing to one does not bring the other.
inline constexpr std::string_view TurnStarted = "TurnStarted";

// Tools
inline constexpr std::string_view ToolButtonClicked = "ToolButtonClicked";
inline constexpr std::string_view ShuffleResultReceived = "ShuffleResultReceived";
inline constexpr std::string_view ShuffleCompleted = "ShuffleCompleted";
inline constexpr std::string_view HammerCompleted = "HammerCompleted";
// Tools and boosters have parallel sets of events. Code that must react to input states of both
// needs BoosterEnteredInputState as well.
inline constexpr std::string_view ToolEnteredInputState = "ToolEnteredInputState";
inline constexpr std::string_view ToolExitedInputState = "ToolExitedInputState";
inline constexpr std::string_view ToolUsed = "ToolUsed";
// The text lacks the word Status: anything that shows or compares the raw name has
// "ToolProcessChanged".
inline constexpr std::string_view ToolProcessStatusChanged = "ToolProcessChanged";

// Boosters in a match
inline constexpr std::string_view BoosterButtonClicked = "BoosterButtonClicked";
inline constexpr std::string_view BoosterEnteredInputState = "BoosterEnteredInputState";
inline constexpr std::string_view BoosterExitedInputState = "BoosterExitedInputState";
inline constexpr std::string_view BoosterUseResultReceived = "BoosterUseResultReceived";
inline constexpr std::string_view RivalPlayerBoosterUsed = "RivalPlayerBoosterUsed";
inline constexpr std::string_view RivalPlayerBoosterCanceled = "RivalPlayerBoosterCanceled";
inline constexpr std::string_view BoosterInitialized = "BoosterInitialized";
inline constexpr std::string_view UpdateBoosterProgressBar = "UpdateBoosterProgressBar";
inline constexpr std::string_view BoosterActivated = "BoosterActivated";
// The text speaks of the bar and not of the count, "BoosterBarChanged". Use the constant, since
// the text can't be guessed from it.
inline constexpr std::string_view BoosterCountChanged = "BoosterBarChanged";

// Resynchronisation
inline constexpr std::string_view TimeSynced = "TimeSynced";
inline constexpr std::string_view TurnSynced = "TurnSynced";
// From here on the names begin with Sync, while the two before end in Synced. Look for both forms
// when collecting this group.
inline constexpr std::string_view SyncScore = "SyncScore";
inline constexpr std::string_view SyncMoveCount = "SyncMoveCount";
inline constexpr std::string_view SyncTools = "SyncTools";
inline constexpr std::string_view SyncBooster = "SyncBooster";

// The hub
inline constexpr std::string_view SocketConnect = "SocketConnect";
// Differs from SocketConnect by its ending alone, as SocketDisconnected does from
// SocketDisconnect. Picking the wrong one of a pair still compiles, and the handler then waits for
// another event.
inline constexpr std::string_view SocketConnected = "SocketConnected";
inline constexpr std::string_view SocketDisconnect = "SocketDisconnect";
inline constexpr std::string_view SocketDisconnected = "SocketDisconnected";
// Has its own text, so a subscription to SocketDisconnected does not cover it.
inline constexpr std::string_view SocketClosedWithError = "SocketClosedWithError";
inline constexpr std::string_view SocketMatchMakingSuccess = "SocketMatchMakingSuccess";
inline constexpr std::string_view SocketMatchMakingResponse = "SocketMatchMakingResponse";
inline constexpr std::string_view SocketGameStart = "SocketGameStart";
inline constexpr std::string_view SocketGameEnd = "SocketGameEnd";
inline constexpr std::string_view SocketSnapshotReceived = "SocketSnapshotReceived";
inline constexpr std::string_view SocketToolUseReceived = "SocketToolUseReceived";
inline constexpr std::string_view SocketBoosterUseReceived = "SocketBoosterUseReceived";
inline constexpr std::string_view SocketGameEndResult = "SocketGameEndResult";
inline constexpr std::string_view SocketChatMessageReceived = "SocketChatMessageReceived";
// Not a variant of SocketSnapshotReceived as far as subscribers are concerned: names are matched
// whole, not by prefix.
inline constexpr std::string_view SocketTimeSnapshotReceived = "SocketTimeSnapshotReceived";
inline constexpr std::string_view SocketTurnStarted = "SocketTurnStarted";
inline constexpr std::string_view SocketTurnFinished = "SocketTurnFinished";
inline constexpr std::string_view SocketTurnChange = "SocketTurnChange";
// The one name in this group without the Socket prefix, so a search for that prefix misses it.
inline constexpr std::string_view InputReceivedFromServer = "InputReceivedFromServer";

// Connectivity
inline constexpr std::string_view GameReconnectInitiated = "GameReconnectInitiated";
inline constexpr std::string_view GameReconnectFinished = "GameReconnectFinished";
inline constexpr std::string_view NetworkConnectionLost = "NetworkConnectionLost";
inline constexpr std::string_view NetworkConnectionSuccess = "NetworkConnectionSuccess";
inline constexpr std::string_view NetworkReachabilityChanged = "NetworkReachabilityChanged";
inline constexpr std::string_view ApplicationResumeTimeOut = "ApplicationResumeTimeOut";
inline constexpr std::string_view TechnicalWinInitiated = "TechnicalWinInitiated";
inline constexpr std::string_view TechnicalWinFinished = "TechnicalWinFinished";

// Tutorial
inline constexpr std::string_view CompleteStep = "CompleteStep";
// The same two words as CompleteStep in the other order. They are separate events and easily
// swapped.
inline constexpr std::string_view StepCompleted = "StepCompleted";
inline constexpr std::string_view StepUnlocked = "StepUnlocked";
inline constexpr std::string_view StageCompleted = "StageCompleted";
inline constexpr std::string_view GameEndForTutorialResponse = "GameEndForTutorialResponse";
inline constexpr std::string_view ShowTutorialFinger = "ShowTutorialFinger";
inline constexpr std::string_view HideTutorialFinger = "HideTutorialFinger";
inline constexpr std::string_view SlideTutorialFinger = "SlideTutorialFinger";
inline constexpr std::string_view ResumeTutorialFingerSlide = "ResumeTutorialFingerSlide";
// The forced finger has its own pair of names, this one and HideForcedTutorialFinger.
// HideTutorialFinger is a different event.
inline constexpr std::string_view ForceShowTutorialFinger = "ForceShowTutorialFinger";
inline constexpr std::string_view HideForcedTutorialFinger = "HideForcedTutorialFinger";
inline constexpr std::string_view BriefPanelOpened = "BriefPanelOpened";
inline constexpr std::string_view BriefPanelClosed = "BriefPanelClosed";
inline constexpr std::string_view TutorialBlueMatch = "TutorialBlueMatch";
inline constexpr std::string_view TutorialRedMatch = "TutorialRedMatch";
inline constexpr std::string_view TutorialSpecialPieceCreated = "TutorialSpecialPieceCreated";
inline constexpr std::string_view HardExtraMoveOccured = "HardExtraMoveOccured";
inline constexpr std::string_view SoftExtraMoveOccured = "SoftExtraMoveOccured";

// SDKs and social login
inline constexpr std::string_view SdkServiceInitialized = "SdkServiceInitialized";
inline constexpr std::string_view LoginWithFacebook = "LoginWithFacebook";
inline constexpr std::string_view FacebookAuthCompleted = "FacebookAuthCompleted";
inline constexpr std::string_view OpenLogoutFromFacebookDialog = "OpenLogoutFromFacebookDialog";
inline constexpr std::string_view LogoutFromFacebook = "LogoutFromFacebook";
inline constexpr std::string_view RequestFacebookProfilePicture = "RequestFacebookProfilePicture";
inline constexpr std::string_view LoadFacebookProfilePictureFromDisk = "LoadFacebookProfilePictureFromDisk";
inline constexpr std::string_view RequestFacebookUserName = "RequestFacebookUserName";
// Shortened to Fb, like OpenFbLoginAccountSelectionPopup; the other names here write Facebook out.
// A search has to try both.
inline constexpr std::string_view LinkFbToAccount = "LinkFbToAccount";
inline constexpr std::string_view FacebookLoginAdviceClosed = "FacebookLoginAdviceClosed";
inline constexpr std::string_view OpenFbLoginAccountSelectionPopup = "OpenFbLoginAccountSelectionPopup";

// Notifications
inline constexpr std::string_view CheckAndRequestNotificationAuthorization = "CheckAndGetNotificationRequestScreen";
inline constexpr std::string_view RequestLocalNotificationAuthorization = "RequestLocalNotificationAuthorization";
inline constexpr std::string_view NotificationPermissionGranted = "NotificationPermissionGranted";
// Refusal is an event of its own and not a flag on NotificationPermissionGranted, so code that
// waits for either answer subscribes to both.
inline constexpr std::string_view NotificationPermissionDenied = "NotificationPermissionDenied";
inline constexpr std::string_view ScheduleLocalNotification = "ScheduleLocalNotification";

} // namespace Game::EventNames
