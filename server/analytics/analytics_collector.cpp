#include "server/analytics/analytics_collector.h"

#include "platform/core/any_json.h"
#include "platform/core/json.h"
#include "platform/core/lists.h"

namespace LocalServer {
namespace {

using namespace Platform;

// The client sends at most 30 events at once. The limits keep one request from holding up the matches.
constexpr std::size_t LargestBatch = 1000;
constexpr std::size_t LongestAppId = 128;

/// About what SQLite spends on a row beside its texts.
constexpr std::int64_t RowOverhead = 16;

} // namespace

void AnalyticsCollector::Collect(std::string_view appId, std::string_view batch) {
    if (batch.empty()) return;
    const JsonReader events(ParseJson(batch));
    if (events.Size() > LargestBatch) events.Fail("the batch is too large");
    appId = appId.substr(0, LongestAppId);

    // An event's key is the number of bytes collected up to its end, which makes the oldest easy to find.
    Sqlite::Transaction transaction(_database);
    auto offset = _database.QueryFirst("SELECT coalesce(max(end_offset), 0) FROM analytics_events").value().Integer(0);
    for (std::size_t index = 0; index < events.Size(); ++index) {
        const JsonReader event = events.Element(index);
        if (!event.IsObject()) event.FailExpecting("an object");
        const std::string json = ToJson(AnyJson(event.Tree()));
        offset += RowOverhead + std::ssize(appId) + std::ssize(json);
        _database.Execute("INSERT INTO analytics_events VALUES (?, ?, ?)", {offset, appId, json});
    }
    _database.Execute("DELETE FROM analytics_events WHERE end_offset <= ?", {offset - _capacity});
    transaction.Commit();
}

std::vector<CollectedEvent> AnalyticsCollector::Events() const {
    return Transformed(_database.Query("SELECT app_id, event FROM analytics_events ORDER BY end_offset"),
                       [](const Sqlite::Row& row) {
                           return CollectedEvent{row.Text(0), row.Text(1)};
                       });
}

} // namespace LocalServer
