#pragma once

#include <array>

#include "client/app/game_namespace.h"
#include "platform/core/date_time.h"

namespace Game::LocalNotification {

/// The three daily reminders, in local time: 20:00 today while it is before 20:00, else tomorrow, and the two days
/// after. The seconds of now carry over.
std::array<DateTime, 3> ReminderTimes(DateTime localNow);

} // namespace Game::LocalNotification
