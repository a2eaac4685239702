#include "client/services/analytics_sdk/store/event_store.h"

#include <stdexcept>

#include "client/services/analytics_sdk/logger.h"
#include "platform/core/guid.h"

namespace VelkorGameAnalyticsSDK {

void LimitedEventStore::PutEvent(const std::string& eventString, const std::string& appId) {
    if (appId.empty()) throw std::invalid_argument("AppId is missing.");

    const std::int64_t size = DatabaseSize();
    if (size >= _config.MaxDBSize) {
        return _log.Error(
            fmt::format("The {} size has exceeded the threshold limit. Unable to insert any new events", _name));
    }
    if (static_cast<double>(size) / static_cast<double>(_config.MaxDBSize) >= _config.DBWarningThreshold)
        _log.DebugFormat("The {} size is almost full", _name);

    Insert({Platform::Guid::NewGuid().ToString(), eventString}, appId);
}

} // namespace VelkorGameAnalyticsSDK
