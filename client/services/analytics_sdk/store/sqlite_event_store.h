#pragma once

#include <filesystem>
#include <mutex>

#include "client/services/analytics_sdk/store/event_store.h"

namespace VelkorGameAnalyticsSDK {

/// A store that outlasts the run. Each operation opens the file for itself, so making the store touches no disk.
/// A damaged file is set aside for a new one; every other failure throws.
class SQLiteEventStore final : public LimitedEventStore {
public:
    static constexpr std::string_view FileName = "velkor_analytic_event_ver2.db";

    SQLiteEventStore(const std::filesystem::path& folder, const MobileAnalyticsManagerConfig& config, Logger& log)
        : LimitedEventStore("database", config, log), _file(folder / FileName) {}

    std::vector<StoredEvent> GetEvents(const std::string& appId, int maxAllowed) override;
    void DeleteEvent(const std::vector<std::string>& rowIds) override;
    std::int64_t NumberOfEvents(const std::string& appId) override;
    std::int64_t DatabaseSize() override;

private:
    void Insert(StoredEvent event, const std::string& appId) override;

    template <class Operation>
    auto WithDatabase(Operation operation);

    std::mutex _mutex;
    std::filesystem::path _file;
};

} // namespace VelkorGameAnalyticsSDK
