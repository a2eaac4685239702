/*
 * Writes records to a store as JSON text and later posts them in size-limited batches, deleting
 * rows that were delivered or given up. `Store` and `AttemptDelivery` are separate steps that meet
 * only in the store. Without a fallback, an attempt makes one pass over the oldest rows. With one,
 * it repeats until the store is empty or a pass removes nothing, and in the latter case hands rows
 * to the fallback.
 */
#include "client/services/analytics_sdk/delivery/delivery_client.h"

#include <utility>

#include "client/services/analytics_sdk/runtime.h"
#include "platform/core/json_reader.h"
#include "platform/core/utf8.h"

namespace VelkorGameAnalyticsSDK {
namespace {

using namespace Platform;

constexpr const char* ServiceError = "Analytics Service returned an error.";

} // namespace

// The fallback is not owned and, like the runtime, must outlive this client.
DeliveryClient::DeliveryClient(Runtime& runtime, const CollectorAddress& collector,
                               const MobileAnalyticsManagerConfig& config, std::unique_ptr<IEventStore> store,
                               DeliveryClient* fallback)
    : _runtime(runtime),
      _appId(collector.AppId),
      _maxRequestSize(config.MaxRequestSize),
      _store(std::move(store)),
      _http(collector.EndPoint, runtime.MainThread),
      _fallback(fallback) {}

// Exceptions derived from `std::exception` end here as notices. Only the conversion failure
// carries the record in its notice, and its handler must stay ahead of the general one, which
// would otherwise catch it too.
void DeliveryClient::Store(const ModelEvent& record) {
    try {
        _store->PutEvent(record.ToStoredForm(), _appId);
        _runtime.Log.DebugFormat("Event {} is queued for delivery", record.EventType);
    } catch (const JsonError& error) {
        constexpr const char* Message = "An exception occurred when converting low level client event to json string.";
        _runtime.Log.Error(error, Message);
        RaiseError(Message, error, {record});
    } catch (const std::exception& error) {
        _runtime.Log.Error(error, fmt::format("Event {} was not stored.", record.EventType));
        RaiseError("An exception occurred when storing event into event store.", error);
    }
}

void DeliveryClient::AttemptDelivery() {
    // Unlocks on every way out, also when reading the store throws.
    const std::unique_lock inProgress(_deliveryInProgress, std::try_to_lock);
    if (!inProgress) return _runtime.Log.DebugFormat("Delivery already in progress, failing new delivery");

    Outcome outcome = DeliverOldest();
    if (!_fallback) return;

    while (outcome == Outcome::SomeRemoved) outcome = DeliverOldest();
    if (outcome == Outcome::NoneRemoved) FallBack();
}

// Makes one pass over at most `MAX_ALLOWED_SELECTS` rows. With a limit of 100 and lengths 40, 50,
// 20 and 30, the first two form a batch of 90. The third would make 110, so that batch is sent and
// the third row stays stored. The fourth starts a new batch, sent after the loop.
DeliveryClient::Outcome DeliveryClient::DeliverOldest() {
    const auto rows = _store->GetEvents(_appId, MAX_ALLOWED_SELECTS);
    if (rows.empty()) {
        _runtime.Log.DebugFormat("No Events to deliver.");
        return Outcome::NothingStored;
    }

    bool hasRemoved = false;
    Batch batch;
    for (const StoredEvent& row : rows) {
        // Measured in UTF-16 units of the stored text, indentation included, and not in bytes.
        const auto length = static_cast<std::int64_t>(Utf16Length(row.Text));
        // A row that reaches the limit alone could never fit in a batch, so it is removed rather
        // than read again on each pass.
        if (length >= _maxRequestSize) {
            hasRemoved |= Discard(row);
        } else if (batch.Length + length >= _maxRequestSize) {
            // The row itself waits for a later attempt.
            hasRemoved |= Submit(std::exchange(batch, {}));
        } else {
            batch.Length += length;
            AddRow(batch, row);
        }
    }
    if (!batch.Ids.empty()) hasRemoved |= Submit(batch);
    return hasRemoved ? Outcome::SomeRemoved : Outcome::NoneRemoved;
}

// The id is added before the parse, so a row that fails to parse is still deleted with its batch
// instead of coming back on each read.
void DeliveryClient::AddRow(Batch& batch, const StoredEvent& row) const {
    batch.Ids.push_back(row.Id);
    try {
        batch.Records.push_back(ModelEvent::FromStoredForm(row.Text));
    } catch (const JsonError& error) {
        _runtime.Log.Error(error, "Could not load event from event store, discarding.");
    }
}

bool DeliveryClient::Submit(const Batch& batch) {
    try {
        // Only `Ok` counts as delivered here; after any other status that `PutEvents` returns, the
        // rows stay stored.
        if (_http.PutEvents({_appId, batch.Records}).StatusCode != Net::HttpStatus::Ok) return false;
        _runtime.Log.DebugFormat(
            "Analytics client successfully delivered {} events to service. Delete those events from local storage.",
            batch.Ids.size());
        return Delete(batch.Ids);
    } catch (const WebException& error) {
        RaiseError(ServiceError, error);
    } catch (const HttpErrorResponseException& error) {
        // The same batch would be refused again, so its rows are deleted and its records go out
        // with the notice. Other refusals, such as 503, leave the rows for a later attempt.
        if (error.StatusCode == Net::HttpStatus::BadRequest) {
            RaiseError(ServiceError, error, batch.Records);
            _runtime.Log.DebugFormat("The error code is not retriable. Delete {} events from local storage.",
                                     batch.Ids.size());
            return Delete(batch.Ids);
        }
        RaiseError(ServiceError, error);
    } catch (const std::exception& error) {
        constexpr const char* Message = "An exception occurred while sending Analytics request.";
        _runtime.Log.Error(error, Message);
        RaiseError(Message, error);
    }
    return false;
}

bool DeliveryClient::Discard(const StoredEvent& row) {
    _runtime.Log.Error(fmt::format("An event of {} bytes is too large for any request, discarding.", row.Text.size()));
    return Delete({row.Id});
}

// A failure counts as nothing removed, which keeps the loop in `AttemptDelivery` from repeating on
// a store that cannot delete. Rows already posted then stay and can be sent again.
bool DeliveryClient::Delete(const std::vector<std::string>& ids) {
    try {
        _store->DeleteEvent(ids);
        return true;
    } catch (const std::exception& error) {
        _runtime.Log.Error(error, "An exception occurred while deleting events");
        return false;
    }
}

// Reads the rows afresh, since `DeliverOldest` keeps none. They are handed over before they are
// deleted here, so a failed delete leaves them in this store as well.
void DeliveryClient::FallBack() {
    Batch batch;
    for (const StoredEvent& row : _store->GetEvents(_appId, MAX_ALLOWED_SELECTS)) AddRow(batch, row);
    if (batch.Ids.empty()) return;
    for (const ModelEvent& record : batch.Records) _fallback->Store(record);
    if (Delete(batch.Ids))
        _runtime.Log.DebugFormat("Fallback in-memory action worked for {} events.", batch.Ids.size());
}

void DeliveryClient::RaiseError(std::string message, const std::exception& cause, std::vector<ModelEvent> lost) const {
    _runtime.OnRaiseErrorEvent({"DeliveryClient", std::move(message), cause.what(), std::move(lost)});
}

} // namespace VelkorGameAnalyticsSDK
