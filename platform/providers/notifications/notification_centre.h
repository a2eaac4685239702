#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/date_time.h"
#include "platform/core/record.h"

namespace Platform::Providers {

/// The permission that showing notifications needs.
inline constexpr std::string_view PostNotificationsPermission = "android.permission.POST_NOTIFICATIONS";

struct NotificationChannel {
    RECORD(NotificationChannel);
    FIELD(std::string, Id);
    FIELD(std::string, Name);
    FIELD(std::string, Description);
    /// 2 low, 3 default, 4 high.
    FIELD(int, Importance, 3);
    FIELD(bool, CanShowBadge, true);
    FIELD(bool, EnableLights);
    FIELD(bool, EnableVibration, true);
    FIELD(bool, CanBypassDnd);
    /// -1 secret, 0 private, 1 public.
    FIELD(int, LockScreenVisibility, 1);
    FIELD(std::optional<std::vector<int>>, VibrationPattern);
};

struct SystemNotification {
    RECORD(SystemNotification);
    FIELD(int, Id);
    FIELD(std::string, ChannelId);
    FIELD(std::string, Title);
    FIELD(std::string, Text);
    FIELD(std::string, Group);
    FIELD(std::string, IntentData);
    FIELD(std::string, SmallIcon);
    FIELD(std::string, LargeIcon);
    FIELD(std::optional<int>, Number);
    FIELD(bool, ShouldAutoCancel);
    /// Due at once when it is the default.
    FIELD(DateTime, FireTime);
};

/// The device's notification centre, for the main loop: channels, notifications by id, and the permission to show them.
class INotificationCentre {
public:
    virtual ~INotificationCentre() = default;

    /// A channel of the same id is replaced.
    virtual void RegisterChannel(NotificationChannel channel) = 0;

    /// Schedules it under an id of its own choosing, and gives that.
    virtual int SendNotification(SystemNotification notification) = 0;
    /// One already scheduled or shown under this id is replaced.
    virtual void SendNotificationWithExplicitId(SystemNotification notification, int id) = 0;
    virtual void CancelScheduledNotification(int id) = 0;
    /// Takes a shown one away.
    virtual void CancelDisplayedNotification(int id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void CancelAllDisplayedNotifications() = 0;

    virtual bool HasPermission(std::string_view permission) const = 0;
    /// Answers in a later `Poll`.
    virtual void RequestPermission(std::string_view permission, std::function<void(bool isGranted)> onResult) = 0;

    /// Hears of each notification that falls due while the game runs.
    virtual void OnNotificationReceived(std::function<void(const SystemNotification&)> listener) = 0;

    /// Shows what has fallen due, and runs the callbacks. Call it every frame.
    virtual void Poll() = 0;
};

} // namespace Platform::Providers
