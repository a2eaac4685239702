/*
 * Translates between the game's notifications and those of the device's notification centre.
 * Outgoing ones are copied field by field into a SystemNotification and sent, with the id written
 * back if the centre chose it. Incoming ones take the opposite way and are emitted through the
 * NotificationReceived signal. The constructor sets up that incoming path, so it is in place
 * before any channel is registered.
 */
#include "client/services/notifications/game_notifications_platform.h"

#include <stdexcept>

namespace Game::LocalNotification {
namespace {

using Providers::SystemNotification;

// Builds a fresh object for each delivery; Subtitle and Scheduled are not filled and keep their
// defaults.
DeviceGameNotification FromSystem(const SystemNotification& notification) {
    DeviceGameNotification received;
    received.Id = notification.Id;
    received.Title = notification.Title;
    received.Body = notification.Text;
    received.Data = notification.IntentData;
    received.Group = notification.Group;
    received.BadgeNumber = notification.Number;
    received.ShouldAutoCancel = notification.ShouldAutoCancel;
    received.DeliveryTime = notification.FireTime;
    received.DeliveredChannel = notification.ChannelId;
    received.SmallIcon = notification.SmallIcon;
    received.LargeIcon = notification.LargeIcon;
    return received;
}

} // namespace

DeviceNotificationsPlatform::DeviceNotificationsPlatform(Providers::INotificationCentre& centre,
                                                         std::string defaultChannelId)
    : _centre(centre), _defaultChannelId(std::move(defaultChannelId)) {
    // The callback holds this object's bare address, so the object must stay in place for as long
    // as the centre may call it.
    _centre.OnNotificationReceived(
        [this](const SystemNotification& notification) { NotificationReceived.Emit(FromSystem(notification)); });
}

void DeviceNotificationsPlatform::RegisterChannel(const GameNotificationChannel& channel) {
    // The enumerations travel as their numbers: a channel left at its defaults is sent with
    // importance 4 (Popup) and lock screen visibility 1 (Public).
    _centre.RegisterChannel({.Id = channel.Id,
                             .Name = channel.Name,
                             .Description = channel.Description,
                             .Importance = ToNumber(channel.Style),
                             .CanShowBadge = channel.ShowsBadge,
                             .EnableLights = channel.ShowLights,
                             .EnableVibration = channel.Vibrates,
                             .CanBypassDnd = channel.HighPriority,
                             .LockScreenVisibility = ToNumber(channel.Privacy),
                             .VibrationPattern = channel.VibrationPattern});
}

void DeviceNotificationsPlatform::RequestAuthorization(std::function<void(bool isGranted)> callback) {
    // Reminders need no question of their own: the device grants them.
    _authorizationCallback = std::move(callback);
    // Runs before RequestAuthorization returns, so a caller must have everything its callback uses
    // ready beforehand. An empty std::function would throw here.
    _authorizationCallback(true);
}

std::unique_ptr<IGameNotification> DeviceNotificationsPlatform::CreateNotification() {
    auto notification = std::make_unique<DeviceGameNotification>();
    // A starting value only: the caller may set another channel before scheduling.
    notification->DeliveredChannel = _defaultChannelId;
    return notification;
}

void DeviceNotificationsPlatform::ScheduleNotification(IGameNotification& notification) {
    // The cast gives null for any other kind of IGameNotification, which is then refused before
    // anything is sent or changed.
    if (!dynamic_cast<DeviceGameNotification*>(&notification))
        throw std::invalid_argument("Notification provided to ScheduleNotification isn't an AndroidGameNotification.");

    // An absent delivery time is sent as a default DateTime, since FireTime is given a plain value
    // here.
    SystemNotification sent{.ChannelId = notification.DeliveredChannel,
                            .Title = notification.Title,
                            .Text = notification.Body,
                            .Group = notification.Group,
                            .IntentData = notification.Data,
                            .SmallIcon = notification.SmallIcon,
                            .LargeIcon = notification.LargeIcon,
                            .Number = notification.BadgeNumber,
                            .ShouldAutoCancel = notification.ShouldAutoCancel,
                            .FireTime = notification.DeliveryTime.value_or(DateTime{})};
    // An id that the caller set is used as it is. Otherwise the centre picks one, and writing it
    // back lets the caller cancel or dismiss this notification later.
    if (notification.Id) {
        _centre.SendNotificationWithExplicitId(std::move(sent), *notification.Id);
    } else {
        notification.Id = _centre.SendNotification(std::move(sent));
    }
    // Reached only when the send did not throw, so a failed one is not marked as scheduled.
    notification.Scheduled = true;
}

} // namespace Game::LocalNotification
