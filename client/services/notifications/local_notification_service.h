/*
 * Declares the service that the notification commands and the permission popup share. A caller
 * takes a blank notification from CreateNotification, fills it in and hands it back to
 * ScheduleNotification. The channel ids group notifications so that one kind can be cancelled
 * without the others, and the remembered list makes this possible after a restart.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/app/game_namespace.h"
#include "client/framework/locator/mono_base_service.h"
#include "client/services/notifications/game_notification.h"
#include "client/services/notifications/game_notifications_platform.h"
#include "client/services/notifications/i_local_notification_service.h"
#include "client/services/notifications/pending_notification.h"
#include "platform/engine/task/task.h"

namespace Game::LocalNotification {

// The reminder command cancels by this id and then groups its new notifications under it, so both
// uses must keep the same text.
inline constexpr std::string_view ReminderChannelId = "Reminder";
inline constexpr std::string_view PromotionChannelId = "Promotion";

/// Schedules the game's notifications on the device, and remembers them across runs so as to cancel them by channel.
class LocalNotificationService final : public MonoBaseService, public ILocalNotificationService {
public:
    void Initialize(const std::vector<GameNotificationChannel>& channels) override;

    // The caller owns the result and must test it for null before filling it in, as the commands
    // do.
    std::unique_ptr<IGameNotification> CreateNotification() override;
    int ScheduleNotification(IGameNotification& notification) override;
    void CancelNotification(int notificationId, bool isAutoSave) override;
    void CancelAllNotifications() override;
    void CancelNotificationsByChannel(std::string_view channelId) override;

    bool IsActive() const override;
    void ToggleNotifications(bool isActive) override;
    void RequestNotificationAuthorization() override;

    bool IsAuthorizationRequestEnable() const override;
    void ActivateRequestAuthorization(bool isActive) override;
    // The task is not awaited, so the caller gets control back without knowing the outcome.
    void CheckAndRequestAuthorization() override { OfferAuthorization(); }

    DateTime LastAuthorizationRequestDateTime() const override;
    void SetLastAuthorizationRequestDateTime(DateTime time) override;

    // A view of the live list, not a copy: it must not be iterated while notifications are being
    // scheduled or cancelled.
    const std::vector<PendingNotification>& Pending() const { return _pending; }

private:
    void Initialized() override;
    /// The device's deliveries arrive here.
    void OnFrame() override;

    void ThrowUnlessInitialized() const;
    void OnNotificationReceived(const IGameNotification& notification);
    int NewId() const;
    void LoadPending();
    void SavePending();
    bool MayOfferAuthorization() const;
    Task OfferAuthorization();

    std::vector<PendingNotification> _pending;
    bool _isInitialized = false;
    std::unique_ptr<DeviceNotificationsPlatform> _platform;
};

} // namespace Game::LocalNotification
