#include "client/services/analytics_sdk/identity/preference_kv_store.h"

#include "client/services/analytics_sdk/runtime.h"

namespace VelkorGameAnalyticsSDK {

void PreferenceKVStore::Put(std::string_view key, const std::string& value) {
    _runtime.MainThread.ExecuteAndWait([&] { _runtime.Host.WritePreference(key, value); });
}

std::string PreferenceKVStore::Get(std::string_view key) const {
    std::string value;
    _runtime.MainThread.ExecuteAndWait([&] { value = _runtime.Host.ReadPreference(key); });
    return value;
}

void PreferenceKVStore::Clear(std::string_view key) {
    _runtime.MainThread.ExecuteAndWait([&] { _runtime.Host.RemovePreference(key); });
}

} // namespace VelkorGameAnalyticsSDK
