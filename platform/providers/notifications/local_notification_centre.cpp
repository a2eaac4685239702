/*
 * Keeps channels, scheduled and displayed notifications and granted permissions in one state,
 * which is loaded at construction and written back whole after a change. A sent notification waits
 * among the scheduled ones until `Poll` finds its time reached, moves it to the displayed ones and
 * tells the listener. Permission requests wait in a queue that the same `Poll` empties, so without
 * calls to it nothing falls due and no request is answered.
 */
#include "platform/providers/notifications/local_notification_centre.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/core/file.h"
#include "platform/core/json.h"

namespace Platform::Providers {
namespace {

void RemoveId(std::vector<SystemNotification>& notifications, int id) {
    std::erase_if(notifications, [id](const SystemNotification& notification) { return notification.Id == id; });
}

} // namespace

LocalNotificationCentre::LocalNotificationCentre(const IClock& clock, std::filesystem::path file)
    : _clock(clock), _file(std::move(file)) {
    // A centre that cannot be read starts empty, as after a reinstall.
    if (!_file.empty())
        LoadOwnFile(
            _file, MaxFileSize, [this](const std::string& text) { _state = FromJson<State>(text); }, _setAside);
}

void LocalNotificationCentre::RegisterChannel(NotificationChannel channel) {
    // A channel registered again moves to the end of the list.
    std::erase_if(_state.Channels, [&](const NotificationChannel& known) { return known.Id == channel.Id; });
    _state.Channels.push_back(std::move(channel));
    Save();
}

int LocalNotificationCentre::SendNotification(SystemNotification notification) {
    // Counts on from the last id, so 7 gives 8; after the largest int it starts again at 1 instead
    // of overflowing.
    const int id = _state.LastId == std::numeric_limits<int>::max() ? 1 : _state.LastId + 1;
    Send(std::move(notification), id);
    // Set only after `Send` has returned, so a send that throws uses up no id.
    _state.LastId = id;
    Save();
    return id;
}

void LocalNotificationCentre::SendNotificationWithExplicitId(SystemNotification notification, int id) {
    Send(std::move(notification), id);
    Save();
}

void LocalNotificationCentre::Send(SystemNotification notification, int id) {
    // Both throws come before the first change, so a refused notification leaves the one already
    // under this id in place.
    if (FailsToSend) throw std::runtime_error("The notification centre did not take the notification.");
    const auto channel = std::ranges::find(_state.Channels, notification.ChannelId, &NotificationChannel::Id);
    if (channel == _state.Channels.end())
        throw std::invalid_argument("There is no notification channel \"" + notification.ChannelId + "\".");

    RemoveId(_state.Scheduled, id);
    RemoveId(_state.Displayed, id);
    notification.Id = id;
    _state.Scheduled.push_back(std::move(notification));
}

void LocalNotificationCentre::CancelScheduledNotification(int id) {
    RemoveId(_state.Scheduled, id);
    Save();
}

void LocalNotificationCentre::CancelDisplayedNotification(int id) {
    RemoveId(_state.Displayed, id);
    Save();
}

void LocalNotificationCentre::CancelAllScheduledNotifications() {
    _state.Scheduled.clear();
    Save();
}

void LocalNotificationCentre::CancelAllDisplayedNotifications() {
    _state.Displayed.clear();
    Save();
}

bool LocalNotificationCentre::HasPermission(std::string_view permission) const {
    return std::ranges::find(_state.GrantedPermissions, permission) != _state.GrantedPermissions.end();
}

void LocalNotificationCentre::RequestPermission(std::string_view permission,
                                                std::function<void(bool isGranted)> onResult) {
    // The name is copied, since the caller's view may be gone by the time `Poll` runs this.
    _due.push_back([this, permission = std::string(permission), onResult = std::move(onResult)] {
        if (!DeniesPermissions && !HasPermission(permission)) {
            _state.GrantedPermissions.push_back(permission);
            Save();
        }
        // The answer comes from the stored grants, so a permission granted earlier still gives
        // true while `DeniesPermissions` is set.
        onResult(HasPermission(permission));
    });
}

void LocalNotificationCentre::OnNotificationReceived(std::function<void(const SystemNotification&)> listener) {
    _listener = std::move(listener);
}

void LocalNotificationCentre::Poll() {
    // The queue is emptied first, so a request made inside a callback waits for the next `Poll`.
    // Callbacks run ahead of the due check: a notification one sends with its time already reached
    // falls due in this same call.
    for (auto& callback : std::exchange(_due, {})) callback();

    const DateTime now = _clock.UtcNow();
    std::vector<SystemNotification> fallen;
    std::erase_if(_state.Scheduled, [&](const SystemNotification& notification) {
        if (notification.FireTime > now) return false;
        fallen.push_back(notification);
        return true;
    });
    if (fallen.empty()) return;

    // State and file are up to date before the listener hears anything, so it finds the
    // notification among the displayed ones and may cancel it. The loop below runs over its own
    // copies, which such a change does not touch.
    _state.Displayed.insert(_state.Displayed.end(), fallen.begin(), fallen.end());
    Save();
    for (const SystemNotification& notification : fallen) {
        if (_listener) _listener(notification);
    }
}

void LocalNotificationCentre::Save() const {
    if (_file.empty()) return;
    ReplaceFile(_file, ToJson(_state));
}

} // namespace Platform::Providers
