#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/date_time.h"
#include "platform/core/record.h"

namespace VelkorGameAnalyticsSDK {

/// A session at one moment. Its JSON is the session file.
struct SessionState {
    RECORD(SessionState);
    // A key loses one leading underscore, and the file's keys begin with one.
    FIELD_AS("__startTime", Platform::DateTime, StartTime);
    /// When it was last paused or saved.
    FIELD_AS("__stopTime", std::optional<Platform::DateTime>, StopTime);
    /// Since when active time has not been added to `Duration`.
    FIELD_AS("__preStartTime", Platform::DateTime, PreStartTime);
    FIELD_AS("__sessionId", std::string, SessionId);
    /// The active time, in milliseconds.
    FIELD_AS("__duration", std::int64_t, Duration);
};

} // namespace VelkorGameAnalyticsSDK
