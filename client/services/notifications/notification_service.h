/*
 * Declares a service that sends one notification at a time, after a number of minutes or at a
 * given moment in UTC. It keeps no state of its own: the permission is asked of the platform at
 * each use.
 */
#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/locator/base_service.h"
#include "client/services/notifications/i_notification_service.h"

namespace Game::Notification {

class NotificationService final : public BaseService, public INotificationService {
public:
    bool HasAuthorizedPermission() const override;
    void RequestPermission() override;
    // Both send methods return false, and send nothing, while the permission is lacking.
    bool SendNotificationAfterMinutes(std::string_view title, std::string_view text, int minutes,
                                      std::string_view subtitle) override;
    bool SendNotificationAtDate(std::string_view title, std::string_view text, DateTime dateTime,
                                std::string_view subtitle) override;

private:
    void Initialized() override;
    void Send(std::string_view title, std::string_view text, DateTime dateTime);
};

} // namespace Game::Notification
