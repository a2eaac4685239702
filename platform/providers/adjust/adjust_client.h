/*
 * Declares an abstract attribution client with the data it takes, so that callers can start it and
 * report events without knowing which implementation they hold.
 */
#pragma once

#include <map>
#include <string>

namespace Platform::Providers {

enum class AdjustEnvironment { Sandbox, Production };
enum class AdjustLogLevel { Verbose, Info, Error };

struct AdjustConfig {
    std::string AppToken;
    // Production has to be chosen explicitly.
    AdjustEnvironment Environment = AdjustEnvironment::Sandbox;
    AdjustLogLevel LogLevel = AdjustLogLevel::Info;
};

struct AdjustEvent {
    std::string EventToken;
    std::map<std::string, std::string> CallbackParameters = {};
};

/// The attribution service, which counts installations. A failure throws.
class IAdjustClient {
public:
    virtual ~IAdjustClient() = default;

    virtual void Start(AdjustConfig config) = 0;
    virtual void TrackEvent(AdjustEvent event) = 0;
};

} // namespace Platform::Providers
