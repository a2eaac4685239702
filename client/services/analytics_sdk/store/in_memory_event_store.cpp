/*
 * Keeps events in memory, in one list for each app, under one mutex that every method holds for
 * its whole run. Insert appends and GetEvents copies from the front, so events come out oldest
 * first and stay stored until DeleteEvent removes them by id.
 */
#include "client/services/analytics_sdk/store/in_memory_event_store.h"

#include <algorithm>

#include "client/services/analytics_sdk/logger.h"
#include "platform/core/lists.h"
#include "platform/core/utf8.h"

namespace VelkorGameAnalyticsSDK {

std::vector<StoredEvent> InMemoryEventStore::GetEvents(const std::string& appId, int maxAllowed) {
    const std::scoped_lock lock(_mutex);
    const auto& events = _eventsByApp[appId];
    // The clamp keeps the range inside the list: with 4 stored events, a limit of 10 gives 4 and a
    // limit of -1 gives none.
    return {events.begin(), events.begin() + std::clamp<std::ptrdiff_t>(maxAllowed, 0, std::ssize(events))};
}

void InMemoryEventStore::DeleteEvent(const std::vector<std::string>& rowIds) {
    const std::scoped_lock lock(_mutex);
    std::size_t removed = 0;
    // The ids come without their app, so each app's list is searched.
    for (auto& [appId, events] : _eventsByApp)
        removed +=
            std::erase_if(events, [&](const StoredEvent& event) { return Platform::Contains(rowIds, event.Id); });

    // An id that is unknown or given twice makes the counts differ, which is only logged.
    if (removed != rowIds.size())
        Log().DebugFormat("in-memory delete counter is not equal row count {}/{}", removed, rowIds.size());
}

std::int64_t InMemoryEventStore::NumberOfEvents(const std::string& appId) {
    const std::scoped_lock lock(_mutex);
    return std::ssize(_eventsByApp[appId]);
}

std::int64_t InMemoryEventStore::DatabaseSize() {
    const std::scoped_lock lock(_mutex);
    std::size_t size = 0;
    for (const auto& [appId, events] : _eventsByApp) {
        // Only the text counts, in UTF-16 units and over all apps; ids add nothing.
        for (const StoredEvent& event : events) size += Platform::Utf16Length(event.Text);
    }
    return static_cast<std::int64_t>(size);
}

void InMemoryEventStore::Insert(StoredEvent event, const std::string& appId) {
    const std::scoped_lock lock(_mutex);
    _eventsByApp[appId].push_back(std::move(event));
}

} // namespace VelkorGameAnalyticsSDK
