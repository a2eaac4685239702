#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "client/services/analytics_sdk/session/session_state.h"

namespace VelkorGameAnalyticsSDK {

class Logger;

/// Keeps the session across runs. Failures are logged, without the app id that is part of the file's name.
class SessionFile {
public:
    SessionFile(const std::filesystem::path& folder, const std::string& appId, Logger& log);

    /// None when the file is missing or cannot be understood.
    std::optional<SessionState> Read() const;
    void Write(const SessionState& session) const;

private:
    std::filesystem::path _path;
    Logger& _log;
};

} // namespace VelkorGameAnalyticsSDK
