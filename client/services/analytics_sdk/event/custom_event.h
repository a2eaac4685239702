#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "client/services/analytics_sdk/event/model_event.h"
#include "platform/core/date_time.h"
#include "platform/core/json.h"

namespace VelkorGameAnalyticsSDK {

class ClientContext;
class Logger;
struct SessionState;

/// The base of the events that can be recorded. Any thread may add attributes, also while another records it.
class CustomEvent {
public:
    virtual ~CustomEvent() = default;

    /// Adds a value, or replaces the one of that name in its place. An absent value is logged and skipped.
    /// Throws `std::invalid_argument` for a name that is empty or longer than 50 characters.
    template <class T>
    void AddAttribute(std::string_view attributeName, const T& attributeValue) {
        AddJsonAttribute(attributeName, Platform::ToJson(attributeValue));
    }
    /// The same, for a value that is JSON text already.
    void AddJsonAttribute(std::string_view attributeName, std::string json);

    ModelEvent ConvertToMobileAnalyticsModelEvent(const SessionState& session, const ClientContext& client) const;

    /// Set when it is recorded.
    std::optional<Platform::DateTime> Timestamp;
    /// Left empty, it is the client's user.
    std::string UserId;

protected:
    CustomEvent(EventType eventType, Logger& log);

    static std::int64_t UnixSeconds(Platform::DateTime instant);

private:
    /// Adds what is the kind's own to a record that has all that is common.
    virtual void Fill(ModelEvent& record, const SessionState& session, const ClientContext& client) const = 0;

    Logger& _log;
    EventType _eventType;
    mutable std::mutex _mutex;
    AttributeMap _attributes;
};

} // namespace VelkorGameAnalyticsSDK
