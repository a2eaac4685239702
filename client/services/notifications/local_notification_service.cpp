/*
 * Runs the game's reminders over the device platform and keeps its own list of those it has
 * scheduled. Initialize must come first: it builds the platform, registers the channels and reads
 * the saved list, and the methods that create, schedule or cancel throw without it. Scheduling and
 * cancelling change the platform and the list together, then save the list whole. The permission
 * side works through stored flags: one says whether reminders are active, another whether the
 * popup may be offered, and a stored time spaces the offers out.
 */
#include "client/services/notifications/local_notification_service.h"

#include <stdexcept>

#include "client/app/names/event_names.h"
#include "client/framework/logger/i_log.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "platform/core/clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/task/waits.h"

namespace Game::LocalNotification {
namespace {

constexpr std::string_view PendingKey = "PendingLocalNotifications";
constexpr std::string_view ActiveKey = "NotificationsActive";
constexpr std::string_view RequestEnableKey = "NotificationRequestEnable";
constexpr std::string_view LastRequestKey = "LastNotificationRequestDateKey";

// Twelve hours, counted from the stored time of the last request.
constexpr std::chrono::minutes OfferInterval{720};
constexpr float OfferDelay = 1;

/// 32-bit FNV-1a: well spread, and the same on every device.
std::uint32_t Hash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char letter : text) {
        // Going through unsigned char keeps bytes from 0x80 up at 128 to 255. A signed char would
        // be sign-extended and disturb the upper bits, giving other hashes on platforms where char
        // is signed.
        hash ^= static_cast<unsigned char>(letter);
        // Unsigned arithmetic wraps modulo 2 to the 32nd, which the hash relies on.
        hash *= 16777619u;
    }
    return hash;
}

/// "yyMMddHHmmssffffff"
std::string Stamp(DateTime localTime) {
    const auto date = localTime.Date();
    const auto time = localTime.TimeOfDay();
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(time).count();
    // The time is cut from one count of microseconds. For 14:07:09.000123 it is 50,829,000,123:
    // divided by an hour gives 14, by a minute 847 and so 7 past the hour, by a second 50,829 and
    // so 9, and the remainder is 123. The padding makes that "140709000123", so each part keeps
    // its width.
    return fmt::format("{:02}{:02}{:02}{:02}{:02}{:02}{:06}", static_cast<int>(date.year()) % 100,
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), micros / 3'600'000'000,
                       micros / 60'000'000 % 60, micros / 1'000'000 % 60, micros % 1'000'000);
}

} // namespace

void LocalNotificationService::Initialized() {
    _pending.clear();
    // The order matters: Initialize makes the first channel the default, so new notifications
    // start on the reminder channel.
    Initialize({{std::string(ReminderChannelId), "Reminder Game Channel", "Reminder notifications"},
                {std::string(PromotionChannelId), "Promotion Game Channel", "Promotion notifications"}});
}

void LocalNotificationService::Initialize(const std::vector<GameNotificationChannel>& channels) {
    if (_isInitialized) throw std::logic_error("NotificationsManager already initialized.");
    if (channels.empty()) throw std::invalid_argument("Notifications need a channel.");
    _isInitialized = true;

    // Reading the front is possible because an empty list was refused above.
    _platform = std::make_unique<DeviceNotificationsPlatform>(GetEngine().Get<Providers::INotificationCentre>(),
                                                              channels.front().Id);
    for (const auto& channel : channels) _platform->RegisterChannel(channel);
    _platform->NotificationReceived.Connect(*this, &LocalNotificationService::OnNotificationReceived);
    _platform->OnForeground();
    LoadPending();
}

void LocalNotificationService::OnFrame() {
    GetEngine().Get<Providers::INotificationCentre>().Poll();
}

void LocalNotificationService::OnNotificationReceived(const IGameNotification& notification) {
    GetEngine().Log().Info(fmt::format("Notification received: {} ({})", notification.Title, notification.Group));
    // A reminder that arrives while the game runs is logged and then taken off the display.
    if (notification.Id) _platform->DismissNotification(*notification.Id);
}

void LocalNotificationService::ThrowUnlessInitialized() const {
    if (!_isInitialized) throw std::logic_error("Must call Initialize() first.");
}

std::unique_ptr<IGameNotification> LocalNotificationService::CreateNotification() {
    ThrowUnlessInitialized();
    return _platform ? _platform->CreateNotification() : nullptr;
}

// The notification must come from CreateNotification, as the platform throws for any other kind.
// That happens before the list is touched, so a refused one leaves no entry.
int LocalNotificationService::ScheduleNotification(IGameNotification& notification) {
    ThrowUnlessInitialized();
    // While reminders are inactive nothing is sent or listed, and the notification keeps whatever
    // id it had.
    if (!_platform || !IsActive()) return -1;

    // Choosing the id here lets it be checked against the pending list, and makes the platform
    // send under that id and not ask the centre for one.
    if (!notification.Id) notification.Id = NewId();
    _platform->ScheduleNotification(notification);
    _pending.push_back({.Id = notification.Id.value_or(-1),
                        .Channel = notification.Group,
                        .Time = notification.DeliveryTime.value_or(DateTime{})});
    SavePending();
    return notification.Id.value_or(-1);
}

int LocalNotificationService::NewId() const {
    // Notifications made in one instant would hash alike: the next free number serves instead.
    const auto& clock = GetEngine().Get<IClock>();
    // The mask clears the top bit, so the id is between 0 and 2147483647 and cannot be -1, the
    // value that means nothing was scheduled.
    int id = static_cast<int>(Hash(Stamp(clock.UtcNow() + clock.UtcOffset())) & 0x7fffffffu);
    // Looks through the pending list only, so a new id is unique among the reminders tracked here.
    const auto isTaken = [this](int candidate) {
        return std::ranges::find(_pending, candidate, &PendingNotification::Id) != _pending.end();
    };
    while (isTaken(id)) id = (id + 1) & 0x7fffffff;
    return id;
}

void LocalNotificationService::CancelNotification(int notificationId, bool isAutoSave) {
    ThrowUnlessInitialized();
    // Takes the -1 of a ScheduleNotification that did nothing, so callers can pass its result on
    // unchecked.
    if (notificationId == -1 || !_platform) return;

    _platform->CancelNotification(notificationId);
    const auto entry = std::ranges::find(_pending, notificationId, &PendingNotification::Id);
    // An id missing from the list has still been cancelled on the platform; only the removal is
    // skipped.
    if (entry != _pending.end()) _pending.erase(entry);
    if (isAutoSave) SavePending();
}

void LocalNotificationService::CancelAllNotifications() {
    ThrowUnlessInitialized();
    if (!_platform) return;
    // Covers scheduled reminders only; those already displayed stay.
    _platform->CancelAllScheduledNotifications();
    _pending.clear();
    SavePending();
}

void LocalNotificationService::CancelNotificationsByChannel(std::string_view channelId) {
    ThrowUnlessInitialized();
    if (!_platform) return;
    // Walks a copy, because CancelNotification erases from the pending list and would invalidate
    // the loop's iterators.
    for (const PendingNotification& entry : std::vector(_pending)) {
        // Saving is put off with false, so that the list is written once after the loop and not
        // for each match.
        if (entry.Channel == channelId) CancelNotification(entry.Id, false);
    }
    SavePending();
}

bool LocalNotificationService::IsActive() const {
    return GetService<IPersistenceService>().GetBool(ActiveKey);
}

// Only the flag changes. ScheduleNotification reads it on its next call, while reminders already
// scheduled stay as they are.
void LocalNotificationService::ToggleNotifications(bool isActive) {
    GetService<IPersistenceService>().SaveData(ActiveKey, isActive);
}

void LocalNotificationService::RequestNotificationAuthorization() {
    ThrowUnlessInitialized();
    _platform->RequestAuthorization([this](bool isGranted) {
        // Stored before the event is fired, so a listener that asks IsActive gets the new answer.
        ToggleNotifications(isGranted);
        Fire(isGranted ? EventNames::NotificationPermissionGranted : EventNames::NotificationPermissionDenied);
        GetService<ILog>().Log(LogLevel::Info, fmt::format("Notification permission request finished. Granted: {}",
                                                           isGranted ? "True" : "False"));
    });
}

bool LocalNotificationService::IsAuthorizationRequestEnable() const {
    return GetService<IPersistenceService>().GetBool(RequestEnableKey);
}

void LocalNotificationService::ActivateRequestAuthorization(bool isActive) {
    GetEngine().Log().Info(fmt::format("NOTIFICATION::ActivateRequestAuthorization {} ", isActive ? "True" : "False"));
    GetService<IPersistenceService>().SaveData(RequestEnableKey, isActive);
}

DateTime LocalNotificationService::LastAuthorizationRequestDateTime() const {
    // Without a stored time the default DateTime is returned.
    return GetService<IPersistenceService>().GetObject<DateTime>(LastRequestKey, DateTime{});
}

void LocalNotificationService::SetLastAuthorizationRequestDateTime(DateTime time) {
    GetService<IPersistenceService>().SaveData(LastRequestKey, time);
}

bool LocalNotificationService::MayOfferAuthorization() const {
    return IsAuthorizationRequestEnable() && !IsActive();
}

Task LocalNotificationService::OfferAuthorization() {
    if (!MayOfferAuthorization()) co_return;
    const DateTime now = GetEngine().Get<IClock>().UtcNow();
    // With a last request at 08:00 the limit is 20:00: at 19:59 the offer ends here, and from
    // 20:00 on it goes ahead. The time is only read here; recording a new one is left to
    // SetLastAuthorizationRequestDateTime.
    if (LastAuthorizationRequestDateTime() + OfferInterval > now || !MayOfferAuthorization()) co_return;

    co_await Delay(OfferDelay);
    Fire(EventNames::OpenNotificationRequestScreen);
}

void LocalNotificationService::LoadPending() {
    _pending.clear();
    // A list that cannot be read is logged by the store, and is an empty one.
    _pending = GetService<IPersistenceService>().GetObject<std::vector<PendingNotification>>(PendingKey, {});
}

void LocalNotificationService::SavePending() {
    // Writes the whole list under one key, replacing what was there, so an empty list also clears
    // the saved reminders.
    GetService<IPersistenceService>().SaveData(PendingKey, _pending);
}

} // namespace Game::LocalNotification
