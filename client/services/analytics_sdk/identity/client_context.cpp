#include "client/services/analytics_sdk/identity/client_context.h"

#include <utility>

#include "platform/core/guid.h"
#include "platform/core/text.h"

namespace VelkorGameAnalyticsSDK {
namespace {

constexpr std::string_view ClientIdKey = "velkor_analytics_client_id";
constexpr std::string_view UserIdKey = "VelkorGameAnalyticIdentity:User";
constexpr std::string_view DeviceIdKey = "VelkorGameAnalyticIdentity:Device";
constexpr std::string_view BuildNumberKey = "BUILD_NUMBER";
constexpr std::string_view GameNameKey = "GAME_NAME";
constexpr std::string_view UnknownUser = "unknown";

} // namespace

void ClientContext::EnsureClientId() {
    if (_preferences.Get(ClientIdKey).empty()) _preferences.Put(ClientIdKey, Platform::Guid::NewGuid().ToString());
}

void ClientContext::SetUserId(const std::string& userId) {
    if (std::exchange(_userId, userId) != userId) _preferences.Put(UserIdKey, userId);
}

std::string ClientContext::GetUserId() const {
    return Recall(_userId, UserIdKey, UnknownUser);
}

void ClientContext::SetDeviceId(const std::string& deviceId) {
    if (std::exchange(_deviceId, deviceId) != deviceId) _preferences.Put(DeviceIdKey, deviceId);
}

std::string ClientContext::GetDeviceId() const {
    return Recall(_deviceId, DeviceIdKey, _platformInfo.DeviceIdentifier);
}

void ClientContext::SetBuildNumber(int buildNumber) {
    _preferences.Put(BuildNumberKey, std::to_string(buildNumber));
}

int ClientContext::GetBuildNumber() const {
    return Platform::ParseNumber<int>(_preferences.Get(BuildNumberKey)).value_or(0);
}

void ClientContext::SetGameName(const std::string& gameName) {
    _gameName = gameName;
    _preferences.Put(GameNameKey, gameName);
}

std::string ClientContext::GetGameName() const {
    return Recall(_gameName, GameNameKey);
}

std::string ClientContext::Recall(const std::string& kept, std::string_view key, std::string_view fallback) const {
    if (!kept.empty()) return kept;
    const std::string stored = _preferences.Get(key);
    return stored.empty() ? std::string(fallback) : stored;
}

} // namespace VelkorGameAnalyticsSDK
