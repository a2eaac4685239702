/*
 * Declares the event store that lives in memory, grouped by app, behind the same overrides as the
 * one on disk.
 */
#pragma once

#include <map>
#include <mutex>

#include "client/services/analytics_sdk/store/event_store.h"

namespace VelkorGameAnalyticsSDK {

/// A store that starts empty in every run.
class InMemoryEventStore final : public LimitedEventStore {
public:
    InMemoryEventStore(const MobileAnalyticsManagerConfig& config, Logger& log)
        : LimitedEventStore("in-memory database", config, log) {}

    std::vector<StoredEvent> GetEvents(const std::string& appId, int maxAllowed) override;
    void DeleteEvent(const std::vector<std::string>& rowIds) override;
    std::int64_t NumberOfEvents(const std::string& appId) override;
    std::int64_t DatabaseSize() override;

private:
    void Insert(StoredEvent event, const std::string& appId) override;

    // Guards the map below. Even the counting methods need it, since looking up an unknown app
    // adds an empty list for it.
    std::mutex _mutex;
    std::map<std::string, std::vector<StoredEvent>> _eventsByApp;
};

} // namespace VelkorGameAnalyticsSDK
