#pragma once

#include <string>
#include <string_view>

#include "client/services/analytics_sdk/identity/hooked_platform_info.h"
#include "client/services/analytics_sdk/identity/preference_kv_store.h"

namespace VelkorGameAnalyticsSDK {

/// The identities that every record is stamped with, kept across runs. Set them before another thread records.
class ClientContext {
public:
    ClientContext(Runtime& runtime, HookedPlatformInfo platformInfo)
        : _preferences(runtime), _platformInfo(std::move(platformInfo)) {}

    /// Gives the installation an id if it has none. No record carries it.
    void EnsureClientId();

    void SetUserId(const std::string& userId);
    /// "unknown" when there never was one.
    std::string GetUserId() const;
    void SetDeviceId(const std::string& deviceId);
    /// The device's own identifier when there never was one.
    std::string GetDeviceId() const;
    void SetBuildNumber(int buildNumber);
    int GetBuildNumber() const;
    void SetGameName(const std::string& gameName);
    std::string GetGameName() const;

    const HookedPlatformInfo& PlatformInfo() const { return _platformInfo; }

private:
    std::string Recall(const std::string& kept, std::string_view key, std::string_view fallback = {}) const;

    PreferenceKVStore _preferences;
    HookedPlatformInfo _platformInfo;
    std::string _userId;
    std::string _deviceId;
    std::string _gameName;
};

} // namespace VelkorGameAnalyticsSDK
