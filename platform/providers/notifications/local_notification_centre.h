#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/file.h"
#include "platform/providers/notifications/notification_centre.h"

namespace Platform::Providers {

/// A notification centre in a file of the profile: what is scheduled and shown lasts from one run to the next. It shows
/// nothing to anyone; a notification that falls due while the game runs is only reported.
class LocalNotificationCentre final : public INotificationCentre {
public:
    /// Far more than the game ever schedules.
    static constexpr std::size_t MaxFileSize = 1 << 20;

    /// Without a file, nothing lasts. One that cannot be read is set aside, and the centre starts empty.
    LocalNotificationCentre(const IClock& clock, std::filesystem::path file);

    /// The file that could not be read, if any, and where it went.
    const std::vector<SetAsideFile>& SetAside() const { return _setAside; }

    void RegisterChannel(NotificationChannel channel) override;
    int SendNotification(SystemNotification notification) override;
    void SendNotificationWithExplicitId(SystemNotification notification, int id) override;
    void CancelScheduledNotification(int id) override;
    void CancelDisplayedNotification(int id) override;
    void CancelAllScheduledNotifications() override;
    void CancelAllDisplayedNotifications() override;

    bool HasPermission(std::string_view permission) const override;
    void RequestPermission(std::string_view permission, std::function<void(bool isGranted)> onResult) override;

    void OnNotificationReceived(std::function<void(const SystemNotification&)> listener) override;
    void Poll() override;

    std::vector<NotificationChannel> Channels() const { return _state.Channels; }
    std::vector<SystemNotification> Scheduled() const { return _state.Scheduled; }
    std::vector<SystemNotification> Displayed() const { return _state.Displayed; }

    /// A request for a permission is refused.
    bool DeniesPermissions = false;
    /// Sending throws, as a full or broken centre would.
    bool FailsToSend = false;

    struct State {
        RECORD(State);
        FIELD(std::vector<NotificationChannel>, Channels);
        FIELD(std::vector<SystemNotification>, Scheduled);
        FIELD(std::vector<SystemNotification>, Displayed);
        FIELD(std::vector<std::string>, GrantedPermissions);
        FIELD(int, LastId);
    };

private:
    void Send(SystemNotification notification, int id);
    void Save() const;

    const IClock& _clock;
    std::filesystem::path _file;
    State _state;
    std::function<void(const SystemNotification&)> _listener;
    std::vector<std::function<void()>> _due;
    std::vector<SetAsideFile> _setAside;
};

} // namespace Platform::Providers
