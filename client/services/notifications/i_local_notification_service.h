#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "client/app/game_namespace.h"
#include "client/framework/locator/i_service.h"
#include "platform/core/date_time.h"

namespace Game::LocalNotification {

struct GameNotificationChannel;
class IGameNotification;

/// Schedules the game's reminders, and decides when to ask the player for permission.
class ILocalNotificationService : public IService {
public:
    /// Throws the second time.
    virtual void Initialize(const std::vector<GameNotificationChannel>& channels) = 0;

    /// Null without a platform.
    virtual std::unique_ptr<IGameNotification> CreateNotification() = 0;
    /// Gives its id, or -1 when nothing was scheduled.
    virtual int ScheduleNotification(IGameNotification& notification) = 0;
    virtual void CancelNotification(int notificationId, bool isAutoSave) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void CancelNotificationsByChannel(std::string_view channelId) = 0;

    virtual bool IsActive() const = 0;
    virtual void ToggleNotifications(bool isActive) = 0;
    virtual void RequestNotificationAuthorization() = 0;

    /// Whether the permission popup may be offered.
    virtual bool IsAuthorizationRequestEnable() const = 0;
    virtual void ActivateRequestAuthorization(bool isActive) = 0;
    /// May open that popup.
    virtual void CheckAndRequestAuthorization() = 0;

    /// When the player last put the popup off.
    virtual DateTime LastAuthorizationRequestDateTime() const = 0;
    virtual void SetLastAuthorizationRequestDateTime(DateTime time) = 0;
};

} // namespace Game::LocalNotification
