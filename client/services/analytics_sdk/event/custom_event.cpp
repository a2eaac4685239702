/*
 * Collects attributes under a lock and turns an event into a record from three sources: the event
 * itself, the session and the client context. The common fields come first, then the virtual
 * `Fill` adds those of the kind. Only the attributes are guarded, so the other fields must be set
 * before another thread converts the event.
 */
#include "client/services/analytics_sdk/event/custom_event.h"

#include <stdexcept>

#include "client/services/analytics_sdk/identity/client_context.h"
#include "client/services/analytics_sdk/logger.h"
#include "client/services/analytics_sdk/session/session_state.h"
#include "platform/core/utf8.h"

namespace VelkorGameAnalyticsSDK {
namespace {

// Counted in UTF-16 units: a name of 50 passes, one of 51 throws.
constexpr std::size_t LongestAttributeName = 50;
constexpr std::string_view RecordVersion = "v1.0";

} // namespace

CustomEvent::CustomEvent(EventType eventType, Logger& log) : _log(log), _eventType(eventType) {
    // `UNDEFINED` is the default value, which the stored form omits, so such a record would have
    // no event name.
    if (eventType == EventType::UNDEFINED) throw std::invalid_argument("eventType is missing.");
}

void CustomEvent::AddJsonAttribute(std::string_view attributeName, std::string json) {
    if (attributeName.empty()) throw std::invalid_argument("attributeName is missing.");
    // Comes before the length check, so a null value under an overlong name is logged and does not
    // throw.
    if (json == "null")
        return _log.Error(fmt::format("An exception occurred in attributeValue : {}..attributeValue", attributeName));
    if (Platform::Utf16Length(attributeName) > LongestAttributeName) {
        throw std::invalid_argument(
            fmt::format("Length of attributeName {} is more than {}", attributeName, LongestAttributeName));
    }

    // Only the insertion needs the lock; the value was converted to JSON before.
    const std::scoped_lock lock(_mutex);
    _attributes.Set(attributeName, std::move(json));
}

ModelEvent CustomEvent::ConvertToMobileAnalyticsModelEvent(const SessionState& session,
                                                           const ClientContext& client) const {
    ModelEvent record;
    record.EventType = _eventType;
    record.UserId = UserId.empty() ? client.GetUserId() : UserId;
    record.SessionId = session.SessionId;
    {
        // Copies under the lock and releases it before `Fill`, so the record is a snapshot that
        // later additions do not change.
        const std::scoped_lock lock(_mutex);
        record.Attributes = _attributes;
    }
    // Both fields come from one instant: 1.75 seconds after the epoch gives 1 and 1750. Without a
    // timestamp both stay 0 and are not stored.
    if (Timestamp) {
        record.TimestampUtc = UnixSeconds(*Timestamp);
        record.EventDateMS = std::chrono::floor<std::chrono::milliseconds>(Timestamp->UnixTime()).count();
    }
    record.Version = RecordVersion;
    record.AppVersion = client.PlatformInfo().AppVersion;
    record.SDKVersion = ServiceVersion;
    record.BuildNumber = client.GetBuildNumber();
    record.GameName = client.GetGameName();
    record.EventSource = EventSource::CLIENT;
    record.DeviceId = client.GetDeviceId();
    record.Platform = client.PlatformInfo().Platform;

    // Must come last, since a kind may replace common fields.
    Fill(record, session, client);
    return record;
}

// Rounds down, also before 1970: half a second before the epoch gives -1, where a plain cast would
// give 0.
std::int64_t CustomEvent::UnixSeconds(Platform::DateTime instant) {
    return std::chrono::floor<std::chrono::seconds>(instant.UnixTime()).count();
}

} // namespace VelkorGameAnalyticsSDK
