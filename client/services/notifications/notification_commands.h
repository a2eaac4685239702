#pragma once

#include <optional>
#include <string>

#include "client/app/game_namespace.h"
#include "client/framework/command/base_command.h"
#include "platform/core/date_time.h"

namespace Game::LocalNotification {

/// The last step of the boot, and "NotificationPermissionGranted": while notifications are on, replaces the reminders
/// of the coming three days.
class CheckAndScheduleReminderNotificationCommand final : public BaseCommand {
    void Execute(const Payload&) override;
};

/// "CheckAndGetNotificationRequestScreen"
class CheckAndRequestNotificationAuthorizationCommand final : public BaseCommand {
    void Execute(const Payload&) override;
};

/// "RequestLocalNotificationAuthorization"
class RequestLocalNotificationAuthorizationCommand final : public BaseCommand {
    void Execute(const Payload&) override;
};

/// The payload of "ScheduleLocalNotification".
struct ScheduleLocalNotificationEvent {
    std::string Title;
    std::string Body;
    std::string Channel;
    /// In UTC; none is at once.
    std::optional<DateTime> DeliveryTime;
};

/// "ScheduleLocalNotification"
class CreateLocalNotificationCommand final : public BaseCommand {
    void Execute(const Payload& event) override;
};

/// "OpenNotificationRequestScreen": offers the permission popup while notifications are off.
class OpenNotificationRequestScreenCommand final : public BaseCommand {
    void Execute(const Payload&) override;
};

} // namespace Game::LocalNotification
