#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/app/game_namespace.h"
#include "platform/core/date_time.h"
#include "platform/core/enumeration.h"

namespace Game::LocalNotification {

ENUMERATION(NotificationStyle, None = 0, NoSound = 2, Default = 3, Popup = 4);
ENUMERATION(PrivacyMode, Secret = -1, Private = 0, Public = 1);

/// A channel of notifications, which the player can silence as a whole.
struct GameNotificationChannel {
    GameNotificationChannel(std::string id, std::string name, std::string description)
        : Id(std::move(id)), Name(std::move(name)), Description(std::move(description)) {}

    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
    std::optional<std::vector<int>> VibrationPattern;
};

/// A notification as the game fills it. Only the platform makes them.
class IGameNotification {
public:
    virtual ~IGameNotification() = default;

    std::optional<int> Id;
    std::string Title;
    std::string Body;
    std::string Subtitle;
    std::string Data;
    /// The kind of notification, by which they are cancelled together: a channel's id.
    std::string Group;
    std::optional<int> BadgeNumber;
    bool ShouldAutoCancel = false;
    /// In UTC. None is at once.
    std::optional<DateTime> DeliveryTime;
    std::string DeliveredChannel;
    bool Scheduled = false;
    std::string SmallIcon;
    std::string LargeIcon;
};

/// The kind that the device's platform layer makes and takes.
class DeviceGameNotification final : public IGameNotification {};

} // namespace Game::LocalNotification
