#include "client/services/analytics_sdk/store/sqlite_event_store.h"

#include <algorithm>

#include "client/services/analytics_sdk/logger.h"
#include "platform/core/lists.h"
#include "platform/sqlite/database.h"

namespace VelkorGameAnalyticsSDK {
namespace {

using namespace Platform::Sqlite;

constexpr Sql MakeEvents = "CREATE TABLE IF NOT EXISTS events (event TEXT NOT NULL,event_id TEXT NOT NULL UNIQUE,"
                           "app_id TEXT NOT NULL, delivery_attempt_count  INTEGER NOT NULL DEFAULT 0 )";

/// The table of events, as SQLite keeps its statement, and all that is made on it or under its name.
std::vector<Row> EventsObjects(Database& database) {
    return database.Query("SELECT type, name, sql FROM sqlite_schema WHERE name = 'events' COLLATE NOCASE OR "
                          "tbl_name = 'events' COLLATE NOCASE ORDER BY name");
}

/// Whether the file has no events yet, or has them as every store has made them: a trigger, an index or a table of
/// another shape could refuse or break each statement below.
bool CanHoldEvents(Database& database) {
    static const std::vector<Row> made = [] {
        Database model;
        model.Execute(MakeEvents);
        return EventsObjects(model);
    }();
    const auto found = EventsObjects(database);
    return found.empty() || std::ranges::equal(found, made, {}, &Row::Values, &Row::Values);
}

Database Open(const std::filesystem::path& file) {
    Database database(file);
    // Quitting waits for the queued events, so none of them may wait long for a locked file.
    database.Execute("PRAGMA busy_timeout = 50");
    // Every statement would fail on a store of another shape, in this run and in every later one.
    if (!CanHoldEvents(database)) throw DamagedDatabaseError("The events are kept in another shape than a store's.");
    database.Execute(MakeEvents);
    return database;
}

} // namespace

template <class Operation>
auto SQLiteEventStore::WithDatabase(Operation operation) {
    const std::scoped_lock lock(_mutex);
    try {
        return operation(Open(_file));
    } catch (const DamagedDatabaseError& error) {
        Log().Error(error, "The analytics database is damaged, and is set aside for a new one.");
        SetAsideDamaged(_file);
        return operation(Open(_file));
    }
}

std::vector<StoredEvent> SQLiteEventStore::GetEvents(const std::string& appId, int maxAllowed) {
    const auto rows = WithDatabase([&](Database database) {
        return database.Query("SELECT event_id,event FROM events WHERE app_id = @appId ORDER BY "
                              "delivery_attempt_count, ROWID LIMIT @limit",
                              {appId, maxAllowed});
    });
    return Platform::Transformed(rows, [](const Row& row) { return StoredEvent{row.Text(0), row.Text(1)}; });
}

void SQLiteEventStore::DeleteEvent(const std::vector<std::string>& rowIds) {
    WithDatabase([&](Database database) {
        Transaction transaction(database);
        for (const std::string& id : rowIds) database.Execute("DELETE FROM events WHERE event_id = @eventId", {id});
        transaction.Commit();
    });
}

std::int64_t SQLiteEventStore::NumberOfEvents(const std::string& appId) {
    return WithDatabase([&](Database database) {
        return database.Query("SELECT COUNT(*) C FROM events where app_id = @appId", {appId}).at(0).Integer(0);
    });
}

std::int64_t SQLiteEventStore::DatabaseSize() {
    return WithDatabase([](Database database) {
        const auto ask = [&database](Sql pragma) { return database.Query(pragma).at(0).Integer(0); };
        // The file never shrinks: what was deleted stays in it as free pages.
        return (ask("PRAGMA page_count") - ask("PRAGMA freelist_count")) * ask("PRAGMA page_size");
    });
}

void SQLiteEventStore::Insert(StoredEvent event, const std::string& appId) {
    WithDatabase([&](Database database) {
        database.Execute("INSERT INTO events (event,event_id,app_id) values(@eventString , @eventId , @appid )",
                         {event.Text, event.Id, appId});
    });
}

} // namespace VelkorGameAnalyticsSDK
