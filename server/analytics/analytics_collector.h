#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sqlite/database.h"

namespace LocalServer {

struct CollectedEvent {
    std::string AppId;
    std::string Json;
};

/// Keeps the analytics events that clients deliver. Anyone may deliver, so the oldest make room for the newest.
class AnalyticsCollector {
public:
    static constexpr std::int64_t DefaultCapacity = 32 << 20;

    /// The capacity is in bytes.
    explicit AnalyticsCollector(Platform::Sqlite::Database& database, std::int64_t capacity = DefaultCapacity)
        : _database(database), _capacity(capacity) {}

    /// Takes a JSON list of objects, or an empty text. Anything else throws `JsonError`, and nothing of it is kept.
    void Collect(std::string_view appId, std::string_view batch);
    /// Oldest first.
    std::vector<CollectedEvent> Events() const;

private:
    Platform::Sqlite::Database& _database;
    std::int64_t _capacity;
};

} // namespace LocalServer
