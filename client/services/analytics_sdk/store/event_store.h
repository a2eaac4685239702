#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/services/analytics_sdk/config.h"

namespace VelkorGameAnalyticsSDK {

class Logger;

struct StoredEvent {
    std::string Id;
    std::string Text;
};

/// Keeps records until they are delivered. Any thread may use a store.
class IEventStore {
public:
    virtual ~IEventStore() = default;

    /// A full store logs an error and drops the event. Throws for an empty app id.
    virtual void PutEvent(const std::string& eventString, const std::string& appId) = 0;
    /// Oldest first.
    virtual std::vector<StoredEvent> GetEvents(const std::string& appId, int maxAllowed) = 0;
    virtual void DeleteEvent(const std::vector<std::string>& rowIds) = 0;
    virtual std::int64_t NumberOfEvents(const std::string& appId) = 0;
    /// In the unit of `MaxDBSize`.
    virtual std::int64_t DatabaseSize() = 0;
};

/// A store that keeps to the configured size.
class LimitedEventStore : public IEventStore {
public:
    void PutEvent(const std::string& eventString, const std::string& appId) final;

protected:
    /// The name is what the log calls it.
    LimitedEventStore(std::string_view name, const MobileAnalyticsManagerConfig& config, Logger& log)
        : _name(name), _config(config), _log(log) {}

    Logger& Log() const { return _log; }

private:
    virtual void Insert(StoredEvent event, const std::string& appId) = 0;

    std::string _name;
    MobileAnalyticsManagerConfig _config;
    Logger& _log;
};

} // namespace VelkorGameAnalyticsSDK
