#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/core/record.h"

namespace VelkorGameAnalyticsSDK {

/// The SDK's limits. A file may name any of the fields, and leaves the others as they are.
struct MobileAnalyticsManagerConfig {
    static constexpr std::chrono::seconds SessionUpdateInterval{30};

    RECORD(MobileAnalyticsManagerConfig);
    /// The seconds away after which a session is ended instead of resumed.
    FIELD(int, SessionTimeout, 30);
    /// In bytes on disk, in characters in memory.
    FIELD(std::int64_t, MaxDBSize, 5242880);
    /// The part of `MaxDBSize` from which on a store warns.
    FIELD(double, DBWarningThreshold, 0.9);
    /// The characters of stored text at which a batch is closed.
    FIELD(std::int64_t, MaxRequestSize, 102400);
};

/// Where the events go, and under whose name. Neither is ever logged.
struct CollectorAddress {
    std::string AppId;
    std::string EndPoint;
};

} // namespace VelkorGameAnalyticsSDK
