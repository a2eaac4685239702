/*
 * Builds the table that ties each service interface of the client to the class behind it and says
 * when that class is created. Services marked AtStart come up with the game, in the order of their
 * lines; those marked OnFirstRequest wait until somebody asks for them. The game's own services go
 * in first, then the framework adds its share to the same table. Moving a line is therefore a
 * change of behaviour and not just of layout.
 */
#include "client/app/audio/audio_service.h"
#include "client/app/device/device_identifier_service.h"
#include "client/app/device/device_rank_service.h"
#include "client/app/localization/localization_service.h"
#include "client/app/tables.h"
#include "client/framework/framework_tables.h"
#include "client/ladder/definition/ladder_definition_service.h"
#include "client/match/activity/daily_user_activity_follow_service.h"
#include "client/match/definition/game_definition_service.h"
#include "client/match/definition/mock_data_service.h"
#include "client/match/session/game_session_service.h"
#include "client/net/account/authentication_data_service.h"
#include "client/net/account/client_version_service.h"
#include "client/net/boosters/booster_definition_service.h"
#include "client/net/connectivity/application_resume_service.h"
#include "client/net/connectivity/connection_checker_service.h"
#include "client/net/economy/economy_service.h"
#include "client/net/progressive_events/progress_event_definition_service.h"
#include "client/net/socket/socket_service.h"
#include "client/net/user/user_data_service.h"
#include "client/services/analytics/adjust_service.h"
#include "client/services/analytics/analytics_service.h"
#include "client/services/analytics/firebase_service.h"
#include "client/services/facebook/facebook_service.h"
#include "client/services/notifications/local_notification_service.h"
#include "client/services/notifications/notification_service.h"
#include "client/services/sdk/sdk_service.h"
#include "client/tutorial/progress/game_tutorial_service.h"

namespace Game {

// The order is the order of start-up, and so of the services' subscriptions.
ServiceTable GameServices() {
    // In each Add the implementing class comes first and the interfaces by which it is asked for
    // follow. Callers name only the interface, as CheckClientVersionCommand does with
    // IAuthenticationDataService, so an implementation can be exchanged here without touching
    // them.
    ServiceTable services;

    // Tutorial
    services.Add<Tutorial::GameTutorialService, Tutorial::IGameTutorialService>(Created::AtStart);

    // Start of the SDKs
    services.Add<Sdk::SdkService, Sdk::ISdkService>(Created::AtStart);

    // Progressive events
    services.Add<ProgressiveEvents::ProgressEventDefinitionService, ProgressiveEvents::IProgressEventDefinitionService>(
        Created::AtStart);

    // Notification permission
    services.Add<Notification::NotificationService, Notification::INotificationService>(Created::AtStart);

    // Hub, account and connectivity
    services.Add<Network::SocketService, Network::ISocketService>(Created::AtStart);
    // Stands after the socket and before the version and user data services, and so subscribes
    // between them.
    services.Add<Network::AuthenticationDataService, Network::IAuthenticationDataService>(Created::AtStart);
    services.Add<Network::ClientVersionService, Network::IClientVersionService>(Created::AtStart);
    // One class answers to three interfaces here. They belong in a single Add, since separate ones
    // would enter the class several times.
    services.Add<Network::UserDataService, Network::IUserDataService, Network::IUserOnFireService,
                 Network::IWinnersWheelService>(Created::AtStart);
    services.Add<Network::ApplicationResumeService, Network::IApplicationResumeService>(Created::AtStart);
    // The only one of this group that waits for its first request. If it subscribes to anything,
    // it hears only what is sent after that.
    services.Add<Network::ConnectionCheckerService, Network::IConnectionCheckerService>(Created::OnFirstRequest);

    // Mock data
    services.Add<Mock::MockDataService, Mock::IMockDataService>(Created::AtStart);

    // Local notifications
    services.Add<LocalNotification::LocalNotificationService, LocalNotification::ILocalNotificationService>(
        Created::AtStart);

    // Texts
    services.Add<Localization::LocalizationService, Localization::ILocalizationService>(Created::OnFirstRequest);

    // Ladder
    services.Add<Ladder::LadderDefinitionService, Ladder::ILadderDefinitionService>(Created::AtStart);

    // Match
    services.Add<Gameplay::DailyUserActivityFollowService, Gameplay::IDailyUserActivityFollowService>(Created::AtStart);
    services.Add<Gameplay::GameDefinitionService, Gameplay::IGameDefinitionService>(Created::AtStart);
    // Comes after the game definitions, so at start-up the definition service is created before
    // the session service.
    services.Add<Gameplay::GameSessionService, Gameplay::IGameSessionService>(Created::AtStart);

    // Economy and boosters
    services.Add<Gameplay::EconomyService, Gameplay::IEconomyService>(Created::OnFirstRequest);
    // Like the economy service above, it is not there until asked for, so its place among the
    // start-up services has no effect on their order.
    services.Add<Gameplay::BoosterDefinitionService, Gameplay::IBoosterDefinitionService>(Created::OnFirstRequest);

    // Social login
    services.Add<Facebook::FacebookService, Facebook::IFacebookService>(Created::AtStart);

    // Device and audio
    services.Add<Common::DeviceIdentifierService, Common::IDeviceIdentifierService>(Created::OnFirstRequest);
    services.Add<Common::DeviceRankService, Common::IDeviceRankService>(Created::OnFirstRequest);
    // Nothing in this group is created at start, so a game that never asks for sound or device
    // data never builds these services.
    services.Add<Audio::AudioService, Audio::IAudioService>(Created::OnFirstRequest);

    // Analytics
    services.Add<Analytics::AdjustService, Analytics::IAdjustService>(Created::AtStart);
    services.Add<Analytics::AnalyticsService, Analytics::IAnalyticsService>(Created::AtStart);
    // The analytics services are the last of the game's own to start, so their subscriptions
    // follow those of the other start-up services above.
    services.Add<Analytics::FirebaseService, Analytics::IFirebaseService>(Created::AtStart);

    // Extends the same table in place. Called at the end, it puts the framework's entries behind
    // all of the game's.
    AddFrameworkServices(services);
    return services;
}

} // namespace Game
