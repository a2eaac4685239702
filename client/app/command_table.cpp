/*
 * Builds the table that binds event names to command types, so code that fires an event need not
 * know which command answers it. The framework's bindings go in first, followed by the client's
 * own for screens, the socket, the user's data, the tutorial, Facebook and notifications. Each
 * binding names a type rather than passing an instance, so a command that is to answer an event
 * needs a line here and the header that declares it.
 */
#include "client/app/localization/change_localization_command.h"
#include "client/app/names/event_names.h"
#include "client/app/startup/open_startup_screen_command.h"
#include "client/app/tables.h"
#include "client/framework/event/framework_event_names.h"
#include "client/framework/framework_tables.h"
#include "client/ladder/screen/ladder_commands.h"
#include "client/net/account/account_commands.h"
#include "client/net/economy/crediting_commands.h"
#include "client/net/socket/socket_commands.h"
#include "client/net/user/update_user_info_command.h"
#include "client/screens/match/screen/open_game_screen_command.h"
#include "client/screens/meta/booster_selection/open_booster_selection_screen_command.h"
#include "client/screens/meta/booster_unlocked/open_booster_unlocked_screen_on_booster_unlock_command.h"
#include "client/screens/meta/game_end/game_end_commands.h"
#include "client/screens/meta/home/home_commands.h"
#include "client/screens/meta/matchmaking/open_matchmaking_screen_command.h"
#include "client/screens/meta/reveal/open_object_reveal_popup_command.h"
#include "client/screens/meta/wheel/open_winners_wheel_screen_command.h"
#include "client/screens/meta/win_streak/open_on_fire_popup_screen_command.h"
#include "client/services/facebook/facebook_commands.h"
#include "client/services/notifications/notification_commands.h"
#include "client/tutorial/game_end/game_end_for_tutorial_command.h"
#include "client/tutorial/progress/complete_tutorial_step_on_complete_step_event_command.h"

namespace Game {

// Each call builds a new table and hands it to the caller, with nothing kept between calls.
CommandTable GameCommands() {
    CommandTable commands;
    // Fills the same table in place, so framework and client bindings reach the caller together.
    AddFrameworkCommands(commands);
    commands.Bind<Localization::ChangeLocalizationCommand>(EventNames::ChangeLocalization);
    commands.Bind<Screens::OpenStartupScreenCommand>(EventNames::OpenStartupScreen);
    // The boot chain runs this command as a step too, so a change to it affects both the first
    // opening and later ones.
    commands.Bind<Screens::OpenHomeScreenCommand>(EventNames::OpenHomeScreen);
    commands.Bind<Screens::OpenOnFirePopupScreenCommand>(EventNames::OpenOnFirePopupScreen);
    commands.Bind<Screens::OpenBoosterSelectionScreenCommand>(EventNames::OpenBoosterSelectionScreen);
    // Bound to the unlock itself, not to a request to open a screen as its neighbours are.
    commands.Bind<Screens::OpenBoosterUnlockedScreenOnBoosterUnlockCommand>(EventNames::BoosterUnlocked);
    commands.Bind<Screens::OpenWinnersWheelScreenCommand>(EventNames::OpenWinnersWheelScreen);
    commands.Bind<Screens::OpenObjectRevealPopupCommand>(EventNames::OpenObjectRevealPopup);
    commands.Bind<Screens::OpenGameScreenCommand>(EventNames::OpenGameScreen);
    commands.Bind<Ladder::OpenLadderScreenCommand>(EventNames::OpenLadderScreen);
    // The trigger is the request to open the reveal screen, whatever the command's name says of a
    // claim.
    commands.Bind<Ladder::OpenRewardRevealScreenOnClaimCommand>(EventNames::OpenRewardRevealScreen);
    commands.Bind<Screens::OpenMatchmakingScreenCommand>(EventNames::OpenMatchmakingScreen);
    // The end of a game has three events with a command each: EndGame opens the screen, and the
    // two socket events have handlers of their own. The names are close, so take care not to swap
    // them.
    commands.Bind<Screens::OpenGameEndScreenCommand>(EventNames::EndGame);
    commands.Bind<Screens::SocketGameEndReceivedCommand>(EventNames::SocketGameEnd);
    commands.Bind<Screens::GameEndResultReceivedCommand>(EventNames::SocketGameEndResult);

    commands.Bind<Network::ConnectSocketCommand>(EventNames::SocketConnect);
    commands.Bind<Network::DisconnectSocketCommand>(EventNames::SocketDisconnect);
    commands.Bind<Network::GameStartCommand>(EventNames::SocketGameStart);
    commands.Bind<Network::UpdateUserInfoCommand>(EventNames::UpdateUserInfo);
    // The one binding here that takes its name from FrameworkEventNames: the framework can report
    // a refused token without knowing the client's login command.
    commands.Bind<Network::LogInAgainCommand>(FrameworkEventNames::TokenRefused);
    // Gold and trophies have an event and a command each, beside the general UpdateUserInfo above,
    // so a change to one binding leaves the others as they are.
    commands.Bind<Gameplay::UpdateUserInfoWhenGoldUpdated>(EventNames::UserGoldUpdated);
    commands.Bind<Gameplay::UpdateUserInfoWhenTrophyUpdated>(EventNames::UserTrophyUpdated);
    commands.Bind<Tutorial::CompleteTutorialStepOnCompleteStepEventCommand>(EventNames::CompleteStep);
    // The tutorial's game end has its own event and does not go through the EndGame binding.
    commands.Bind<Tutorial::GameEndForTutorialCommand>(EventNames::GameEndForTutorialResponse);

    // The boot chain runs the command that sets up the Facebook service; these bindings cover its
    // later use.
    commands.Bind<Facebook::LoginWithFacebookCommand>(EventNames::LoginWithFacebook);
    commands.Bind<Facebook::LogoutFromFacebookCommand>(EventNames::LogoutFromFacebook);
    commands.Bind<Facebook::RequestFacebookProfilePictureCommand>(EventNames::RequestFacebookProfilePicture);
    commands.Bind<Facebook::RequestFacebookUserNameCommand>(EventNames::RequestFacebookUserName);
    // Separate from RequestFacebookProfilePicture above, so the code that fires the event chooses
    // between a request and the disk.
    commands.Bind<Facebook::LoadFacebookProfilePictureFromDiskCommand>(EventNames::LoadFacebookProfilePictureFromDisk);
    commands.Bind<Facebook::LinkFbToAccountCommand>(EventNames::LinkFbToAccount);
    // LinkFbToAccount asks for the link, while LinkedToAccount reports it.
    commands.Bind<Facebook::LinkedToAccountEventReceivedCommand>(EventNames::LinkedToAccount);
    commands.Bind<Facebook::OpenFacebookLoginAdvicePopupCommand>(EventNames::OpenFacebookLoginAdvicePopup);
    commands.Bind<Facebook::OpenFacebookLogoutAreYouSurePopup>(EventNames::OpenFacebookLogoutAreYouSurePopup);

    // The boot chain ends with this same command. Binding it to the permission as well lets
    // reminders be scheduled when the permission is granted after the boot.
    commands.Bind<LocalNotification::CheckAndScheduleReminderNotificationCommand>(
        EventNames::NotificationPermissionGranted);
    commands.Bind<LocalNotification::CheckAndRequestNotificationAuthorizationCommand>(
        EventNames::CheckAndRequestNotificationAuthorization);
    commands.Bind<LocalNotification::RequestLocalNotificationAuthorizationCommand>(
        EventNames::RequestLocalNotificationAuthorization);
    commands.Bind<LocalNotification::CreateLocalNotificationCommand>(EventNames::ScheduleLocalNotification);
    commands.Bind<LocalNotification::OpenNotificationRequestScreenCommand>(EventNames::OpenNotificationRequestScreen);

    return commands;
}

} // namespace Game
