#pragma once

#include <optional>

#include "platform/core/record.h"
#include "platform/core/version.h"

namespace ZQ::Tessaro::Shared {

/// The client versions that the server expects, and the current versions of the data that the client caches.
struct DataVersionModel {
    RECORD(DataVersionModel);
    FIELD(std::optional<Platform::Version>, ClientVersion);
    FIELD(std::optional<Platform::Version>, ClientIosVersion);
    FIELD(std::optional<Platform::Version>, ClientAndroidVersion);
    FIELD(std::optional<Platform::Version>, ConfigDataVersion);
    FIELD(std::optional<Platform::Version>, DelayDefinitionsVersion);
    FIELD(std::optional<Platform::Version>, BoosterDataVersion);
    FIELD(std::optional<Platform::Version>, LadderDataVersion);
};

} // namespace ZQ::Tessaro::Shared
