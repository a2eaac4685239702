/*
 * Connects the notification code to the rest of the client: one function enters the components in
 * their table, the other binds each command to the event that runs it.
 */
#include "client/services/notifications/notification_tables.h"

#include "client/app/names/event_names.h"
#include "client/services/notifications/local_notification_service.h"
#include "client/services/notifications/notification_commands.h"
#include "client/services/notifications/notification_request_popup_mediators.h"

namespace Game::LocalNotification {

void AddNotificationComponents(ComponentTable& components) {
    components.Add<LocalNotificationService>();
    components.Add<NotificationRequestPopupMediators>();
}

void AddNotificationCommands(CommandTable& commands) {
    // A granted permission schedules the reminders straight away, without waiting for the next
    // boot.
    commands.Bind<CheckAndScheduleReminderNotificationCommand>(EventNames::NotificationPermissionGranted);
    commands.Bind<CheckAndRequestNotificationAuthorizationCommand>(
        EventNames::CheckAndRequestNotificationAuthorization);
    commands.Bind<RequestLocalNotificationAuthorizationCommand>(EventNames::RequestLocalNotificationAuthorization);
    // This command reads its payload as ScheduleLocalNotificationEvent, so whoever fires the event
    // must send that type.
    commands.Bind<CreateLocalNotificationCommand>(EventNames::ScheduleLocalNotification);
    commands.Bind<OpenNotificationRequestScreenCommand>(EventNames::OpenNotificationRequestScreen);
}

} // namespace Game::LocalNotification
