/*
 * Sets out what the game asks of a notification platform, and implements it over the device's
 * notification centre. Notifications are made by CreateNotification, filled in by the caller and
 * passed to ScheduleNotification; deliveries come back through the signal. Cancelling and
 * dismissing need only the id, and go straight to the centre.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/services/notifications/game_notification.h"
#include "platform/engine/lifetime/signal.h"
#include "platform/providers/notifications/notification_centre.h"

namespace Game::LocalNotification {

/// The device's notifications, in the game's terms.
class IGameNotificationsPlatform {
public:
    virtual ~IGameNotificationsPlatform() = default;

    virtual std::string DefaultChannelId() const = 0;
    /// A notification that the device delivered while the game runs.
    Signal<const IGameNotification&> NotificationReceived;

    /// Calls back at once.
    virtual void RequestAuthorization(std::function<void(bool isGranted)> callback) = 0;
    // The caller owns the result. Scheduling takes it by reference, so it remains the caller's
    // afterwards.
    virtual std::unique_ptr<IGameNotification> CreateNotification() = 0;
    /// Throws for a notification that this platform did not make.
    virtual void ScheduleNotification(IGameNotification& notification) = 0;
    // Cancelling concerns a notification that is still scheduled, dismissing one that is already
    // displayed. The two calls for all of them divide the same way.
    virtual void CancelNotification(int notificationId) = 0;
    virtual void DismissNotification(int notificationId) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    virtual void OnForeground() = 0;
    virtual void OnBackground() = 0;
};

/// Over the device's notification centre.
class DeviceNotificationsPlatform final : public IGameNotificationsPlatform {
public:
    // Begins listening to the centre at once. The default channel's id is only stored: the channel
    // itself still has to go through RegisterChannel.
    DeviceNotificationsPlatform(Providers::INotificationCentre& centre, std::string defaultChannelId);

    /// Tells the device of a channel.
    void RegisterChannel(const GameNotificationChannel& channel);

    std::string DefaultChannelId() const override { return _defaultChannelId; }
    void RequestAuthorization(std::function<void(bool isGranted)> callback) override;
    std::unique_ptr<IGameNotification> CreateNotification() override;
    void ScheduleNotification(IGameNotification& notification) override;
    void CancelNotification(int notificationId) override { _centre.CancelScheduledNotification(notificationId); }
    void DismissNotification(int notificationId) override { _centre.CancelDisplayedNotification(notificationId); }
    void CancelAllScheduledNotifications() override { _centre.CancelAllScheduledNotifications(); }
    void DismissAllDisplayedNotifications() override { _centre.CancelAllDisplayedNotifications(); }
    // Moving between foreground and background changes nothing here: scheduled notifications stay
    // with the centre.
    void OnForeground() override {}
    void OnBackground() override {}

private:
    // Not owned: the centre has to outlive this object, as nearly every method goes through it.
    Providers::INotificationCentre& _centre;
    std::string _defaultChannelId;
    // Holds the latest request's callback; a new request replaces it.
    std::function<void(bool)> _authorizationCallback;
};

} // namespace Game::LocalNotification
