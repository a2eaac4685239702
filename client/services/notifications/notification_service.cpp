/*
 * Sends single notifications through the platform's notification centre, under one channel that is
 * registered when the service initializes. Both public send methods check the permission, settle
 * the delivery time in UTC and pass it to Send. The answer to a permission request comes back as
 * an event, not as a return value, and the granted event also sets off the scheduling of
 * reminders.
 */
#include "client/services/notifications/notification_service.h"

#include "client/app/names/event_names.h"
#include "client/framework/logger/i_log.h"
#include "platform/core/clock.h"
#include "platform/engine/engine.h"
#include "platform/providers/notifications/notification_centre.h"

namespace Game::Notification {
namespace {

using Providers::INotificationCentre;
using Providers::PostNotificationsPermission;

// Registration and sending must use the same id, because Android does not show a notification
// whose channel is unknown. The player's own settings also belong to the id, so a changed one
// starts again from the defaults.
constexpr std::string_view ChannelId = "glimora_channel";

} // namespace

void NotificationService::Initialized() {
    GetEngine().Get<INotificationCentre>().RegisterChannel(
        {.Id = std::string(ChannelId), .Name = "Glimora", .Description = "Generic notifications for glimora."});
}

bool NotificationService::HasAuthorizedPermission() const {
    return GetEngine().Get<INotificationCentre>().HasPermission(PostNotificationsPermission);
}

// When the permission is already there, only a log line is written: neither event fires, so a
// caller must not wait for one without checking first.
void NotificationService::RequestPermission() {
    auto& log = GetService<ILog>();
    if (HasAuthorizedPermission())
        return log.Log(LogLevel::Info, "App already has notification permission. Cancelling request.");

    // The callback holds this service by pointer, so the service must still exist when the player
    // answers.
    GetEngine().Get<INotificationCentre>().RequestPermission(PostNotificationsPermission, [this](bool isGranted) {
        Fire(isGranted ? EventNames::NotificationPermissionGranted : EventNames::NotificationPermissionDenied);
        GetService<ILog>().Log(LogLevel::Info, isGranted ? "Android Notification permission granted."
                                                         : "Android Notification permission denied.");
    });
}

// True means that the notification was handed to the centre, not that it was shown. The delay
// counts from the current time: 90 minutes at 10:00 UTC gives 11:30 UTC.
bool NotificationService::SendNotificationAfterMinutes(std::string_view title, std::string_view text, int minutes,
                                                       std::string_view) {
    if (!HasAuthorizedPermission()) {
        GetService<ILog>().Log(LogLevel::Error, "App doesn't have notification permission. Cancelling notification.");
        return false;
    }
    Send(title, text, GetEngine().Get<IClock>().UtcNow() + std::chrono::minutes(minutes));
    GetService<ILog>().Log(LogLevel::Info,
                           fmt::format("Notification setup completed for {} minutes from now.", minutes));
    return true;
}

bool NotificationService::SendNotificationAtDate(std::string_view title, std::string_view text, DateTime dateTime,
                                                 std::string_view) {
    if (!HasAuthorizedPermission()) return false;
    Send(title, text, dateTime);
    const auto& clock = GetEngine().Get<IClock>();
    // The log shows local hours and minutes. Five characters from index 11 are the time when the
    // text opens with a ten-character date and one separator, so 15:30 UTC at an offset of +3
    // hours reads 18:30.
    GetService<ILog>().Log(LogLevel::Info, fmt::format("Notification setup completed for {}",
                                                       (dateTime + clock.UtcOffset()).ToString().substr(11, 5)));
    return true;
}

// The texts are copied into strings of the request, so the views need to last only for this call.
void NotificationService::Send(std::string_view title, std::string_view text, DateTime dateTime) {
    GetEngine().Get<INotificationCentre>().SendNotification({.ChannelId = std::string(ChannelId),
                                                             .Title = std::string(title),
                                                             .Text = std::string(text),
                                                             .FireTime = dateTime});
}

} // namespace Game::Notification
