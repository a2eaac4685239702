#include "client/services/analytics_sdk/session/session_file.h"

#include <system_error>

#include "client/services/analytics_sdk/logger.h"
#include "platform/core/file.h"
#include "platform/core/json.h"

namespace VelkorGameAnalyticsSDK {
namespace {

using namespace Platform;

std::filesystem::path PathOf(const std::filesystem::path& folder, const std::string& appId) {
    return folder / (appId + "_session_storage.json");
}

} // namespace

SessionFile::SessionFile(const std::filesystem::path& folder, const std::string& appId, Logger& log)
    : _path(PathOf(folder, appId)), _log(log) {
    _log.DebugFormat("Initialize a new session. The session storage file is {}.", PathOf(folder, "***").string());
}

std::optional<SessionState> SessionFile::Read() const {
    try {
        if (!std::filesystem::exists(_path)) {
            _log.DebugFormat("Mobile Analytics session file does not exist.");
            return std::nullopt;
        }
        const std::string text = ReadFile(_path);
        _log.DebugFormat("Mobile Analytics retrieves session info: {}", text);
        if (!text.empty()) return FromJson<SessionState>(text);
    } catch (const JsonError& error) {
        _log.Error(error, "The analytics session file is damaged.");
    } catch (const std::system_error& error) {
        _log.Error("The analytics session file cannot be read: " + error.code().message());
    }
    return std::nullopt;
}

void SessionFile::Write(const SessionState& session) const {
    const std::string text = ToJson(session);
    _log.DebugFormat("Analytics is about to store session info: {} ", text);
    try {
        ReplaceFile(_path, text);
        _log.DebugFormat("session {} is saved to the local storage ", session.SessionId);
    } catch (const std::system_error& error) {
        _log.Error("The analytics session file cannot be written: " + error.code().message());
    }
}

} // namespace VelkorGameAnalyticsSDK
