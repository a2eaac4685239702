#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "client/services/analytics_sdk/delivery/analytics_http_client.h"
#include "client/services/analytics_sdk/store/event_store.h"

namespace VelkorGameAnalyticsSDK {

struct Runtime;

/// Takes records into a store, and from there to the collector. All of it blocks, and is for workers.
class DeliveryClient {
public:
    /// The most records that one attempt reads.
    static constexpr int MAX_ALLOWED_SELECTS = 30;

    /// With a fallback it is a fire-and-forget client: what it cannot deliver at once, it leaves to that one.
    DeliveryClient(Runtime& runtime, const CollectorAddress& collector, const MobileAnalyticsManagerConfig& config,
                   std::unique_ptr<IEventStore> store, DeliveryClient* fallback = nullptr);

    /// A failure is logged and raised as an error notice.
    void Store(const ModelEvent& record);
    /// Returns at once while another attempt is in progress. Throws when the store cannot be read.
    void AttemptDelivery();

private:
    struct Batch {
        /// Also those of the rows that could not be read, which go with the others.
        std::vector<std::string> Ids;
        std::vector<ModelEvent> Records;
        std::int64_t Length = 0;
    };

    enum class Outcome { NothingStored, SomeRemoved, NoneRemoved };

    Outcome DeliverOldest();
    void AddRow(Batch& batch, const StoredEvent& row) const;
    /// These three tell whether rows left the store.
    bool Submit(const Batch& batch);
    bool Discard(const StoredEvent& row);
    bool Delete(const std::vector<std::string>& ids);
    void FallBack();
    void RaiseError(std::string message, const std::exception& cause, std::vector<ModelEvent> lost = {}) const;

    Runtime& _runtime;
    std::string _appId;
    std::int64_t _maxRequestSize;
    std::unique_ptr<IEventStore> _store;
    AnalyticsHttpClient _http;
    DeliveryClient* _fallback;
    /// Held for the whole of an attempt, and never waited for.
    std::mutex _deliveryInProgress;
};

} // namespace VelkorGameAnalyticsSDK
