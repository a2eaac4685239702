#pragma once

#include <string>

#include "client/app/game_namespace.h"
#include "platform/core/date_time.h"
#include "platform/core/record.h"

namespace Game::LocalNotification {

/// A scheduled notification, as the game remembers it across runs so as to cancel it by its channel.
struct PendingNotification {
    RECORD(PendingNotification);
    /// -1 for one that had none.
    FIELD(int, Id, -1);
    FIELD(std::string, Channel);
    /// In UTC; the default instant for one without a time.
    FIELD(DateTime, Time);
};

} // namespace Game::LocalNotification
