#pragma once

#include <string>
#include <string_view>

namespace Platform {
class IClock;
}

namespace Platform::Net {
class IHttpClient;
class IReachability;
} // namespace Platform::Net

namespace VelkorGameAnalyticsSDK {

/// What the SDK needs of the application that it runs in. It calls this on the main loop only.
class IAnalyticsHost {
public:
    /// Empty when the key is absent.
    virtual std::string ReadPreference(std::string_view key) = 0;
    virtual void WritePreference(std::string_view key, std::string value) = 0;
    virtual void RemovePreference(std::string_view key) = 0;

    virtual void WriteLine(std::string_view text) = 0;
    virtual void WriteErrorLine(std::string_view text) = 0;

    virtual const Platform::IClock& GetClock() = 0;
    /// The host polls it.
    virtual Platform::Net::IHttpClient& GetHttpClient() = 0;
    virtual Platform::Net::IReachability& GetReachability() = 0;

protected:
    ~IAnalyticsHost() = default;
};

} // namespace VelkorGameAnalyticsSDK
