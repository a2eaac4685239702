/*
 * Works out the next three daily reminders from a local time, by whole hours and minutes.
 */
#include "client/services/notifications/reminder_times.h"

namespace Game::LocalNotification {
namespace {

constexpr int ReminderHour = 20;
constexpr std::chrono::minutes Day = std::chrono::hours(24);

} // namespace

std::array<DateTime, 3> ReminderTimes(DateTime localNow) {
    const auto timeOfDay = localNow.TimeOfDay();
    const auto hour = std::chrono::duration_cast<std::chrono::hours>(timeOfDay).count();
    const auto minute = std::chrono::duration_cast<std::chrono::minutes>(timeOfDay).count() % 60;
    // At 18:30 this gives 2 hours, and 120 - 30 = 90 minutes lead to 20:00. At 21:15 it gives 23,
    // and 1380 - 15 = 1365 minutes lead to 20:00 tomorrow. At 20:00 exactly it gives 24.
    const auto hoursAhead = hour < ReminderHour ? ReminderHour - hour : ReminderHour + 24 - hour;

    const DateTime first = localNow + std::chrono::minutes(hoursAhead * 60 - minute);
    return {first, first + Day, first + 2 * Day};
}

} // namespace Game::LocalNotification
