#pragma once

#include <string>
#include <string_view>

namespace VelkorGameAnalyticsSDK {

struct Runtime;

/// The host's preferences, for any thread: a worker waits for the main loop.
class PreferenceKVStore {
public:
    explicit PreferenceKVStore(Runtime& runtime) : _runtime(runtime) {}

    void Put(std::string_view key, const std::string& value);
    /// Empty when the key is absent.
    std::string Get(std::string_view key) const;
    void Clear(std::string_view key);

private:
    Runtime& _runtime;
};

} // namespace VelkorGameAnalyticsSDK
