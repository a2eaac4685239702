#pragma once

#include <optional>
#include <string>

#include "platform/core/record.h"

namespace Game::Analytics {

/// The part of the profile's settings that says where reports go. None of it is ever logged.
struct AnalyticsSettings {
    RECORD(AnalyticsSettings);
    SECRET_FIELD(std::string, AppId, "glimora");
    /// Left out, it is the collector of the game server in use.
    SECRET_FIELD(std::optional<std::string>, EndPoint);

    /// For the table of environments. A URL that is left out is that environment's game server.
    SECRET_FIELD(std::optional<std::string>, TestCollectorUrl);
    SECRET_FIELD(std::string, TestServiceKey);
    SECRET_FIELD(std::optional<std::string>, ProductionCollectorUrl);
    SECRET_FIELD(std::string, ProductionServiceKey);

    /// The local attribution layer needs neither.
    SECRET_FIELD(std::string, AdjustAppToken);
    SECRET_FIELD(std::string, AdjustInstallEventToken);
};

} // namespace Game::Analytics
