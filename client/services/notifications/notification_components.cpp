/*
 * Enters the local notification service and the permission popup's mediator in the table it is
 * given, which it changes in place.
 */
#include "client/services/notifications/notification_components.h"

#include "client/services/notifications/local_notification_service.h"
#include "client/services/notifications/notification_request_popup_mediators.h"

namespace Game::LocalNotification {

void AddNotificationComponents(ComponentTable& components) {
    components.Add<LocalNotificationService>();
    components.Add<NotificationRequestPopupMediators>();
}

} // namespace Game::LocalNotification
