/*
 * Turns events into calls on the local notification service and reports completion on each path,
 * also when there was nothing to do. Two of the commands build notifications in the same way:
 * create, test for null, fill in, schedule. The others ask for permission or open the popup that
 * does, and complete without waiting for the player's answer.
 */
#include "client/services/notifications/notification_commands.h"

#include "client/app/localization/i_localization_service.h"
#include "client/app/names/screen_names.h"
#include "client/framework/screen/i_single_screen_service.h"
#include "client/services/notifications/game_notification.h"
#include "client/services/notifications/local_notification_service.h"
#include "client/services/notifications/reminder_times.h"
#include "platform/core/clock.h"
#include "platform/engine/engine.h"

namespace Game::LocalNotification {
namespace {

constexpr std::string_view ReminderIcon = "icon_large";

} // namespace

void CheckAndScheduleReminderNotificationCommand::Execute(const Payload&) {
    auto& notifications = GetService<ILocalNotificationService>();
    const auto& texts = GetService<Localization::ILocalizationService>();
    // With notifications off, the command leaves before the cancelling below, so it neither
    // removes nor adds reminders.
    if (!notifications.IsActive()) return Completed();

    // The old reminders go first. The command can run more than once, and without this each run
    // would add another three to those still waiting.
    notifications.CancelNotificationsByChannel(ReminderChannelId);
    const auto& clock = GetEngine().Get<IClock>();
    // The reminder hour is meant on the player's clock, so the times are worked out locally and
    // turned back for delivery. With an offset of +3 hours, 15:30 UTC becomes 18:30 here, and the
    // 20:00 reminder is delivered at 17:00 UTC.
    const DateTime localNow = clock.UtcNow() + clock.UtcOffset();
    for (const DateTime localTime : ReminderTimes(localNow)) {
        auto notification = notifications.CreateNotification();
        // Ends the loop instead of skipping one day: the later days are not tried either.
        if (!notification) break;
        notification->Title = texts.GetWord("REMINDER_NOTIFICATION_TITLE");
        notification->Subtitle = texts.GetWord("REMINDER_NOTIFICATION_SUBTITLE");
        // The body repeats the subtitle, so the subtitle must be set before it.
        notification->Body = notification->Subtitle + " " + texts.GetWord("REMINDER_NOTIFICATION_BODY");
        notification->LargeIcon = ReminderIcon;
        // This must be the channel cancelled above, or the next run would not find these
        // reminders.
        notification->Group = ReminderChannelId;
        notification->DeliveryTime = localTime - clock.UtcOffset();
        notifications.ScheduleNotification(*notification);
        GetEngine().Log().Info(fmt::format("NOTIFICATION SCHEDULED at {}", localTime.ToString(clock.UtcOffset())));
    }
    Completed();
}

void CheckAndRequestNotificationAuthorizationCommand::Execute(const Payload&) {
    GetService<ILocalNotificationService>().CheckAndRequestAuthorization();
    Completed();
}

void RequestLocalNotificationAuthorizationCommand::Execute(const Payload&) {
    GetService<ILocalNotificationService>().RequestNotificationAuthorization();
    Completed();
}

void CreateLocalNotificationCommand::Execute(const Payload& event) {
    const auto& request = event.As<ScheduleLocalNotificationEvent>();
    auto& notifications = GetService<ILocalNotificationService>();
    if (auto notification = notifications.CreateNotification()) {
        notification->Title = request.Title;
        notification->Body = request.Body;
        notification->Group = request.Channel;
        // Passed on unchanged, since the payload is already in UTC; the reminders above have to be
        // shifted first.
        notification->DeliveryTime = request.DeliveryTime;
        notifications.ScheduleNotification(*notification);
    }
    Completed();
}

void OpenNotificationRequestScreenCommand::Execute(const Payload&) {
    // Never in place of a popup that is already open.
    if (!GetService<ILocalNotificationService>().IsActive())
        GetService<ISingleScreenService>().OpenPopup(ScreenNames::NotificationRequestPopup, {}, true);
    Completed();
}

} // namespace Game::LocalNotification
