#pragma once

#include <string_view>

#include "client/app/game_namespace.h"
#include "client/framework/locator/i_service.h"
#include "platform/core/date_time.h"

namespace Game::Notification {

/// Test notifications for the debug panel, on a channel of their own and behind the device's own permission.
class INotificationService : public IService {
public:
    virtual bool HasAuthorizedPermission() const = 0;
    /// Asks the device; "NotificationPermissionGranted" or "NotificationPermissionDenied" follows.
    virtual void RequestPermission() = 0;
    /// False, and nothing sent, without the permission.
    virtual bool SendNotificationAfterMinutes(std::string_view title, std::string_view text, int minutes,
                                              std::string_view subtitle) = 0;
    /// The time is in UTC.
    virtual bool SendNotificationAtDate(std::string_view title, std::string_view text, DateTime dateTime,
                                        std::string_view subtitle) = 0;
};

} // namespace Game::Notification
