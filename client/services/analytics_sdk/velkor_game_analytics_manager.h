#pragma once

#include "client/services/analytics_sdk/delivery/delivery_client.h"
#include "client/services/analytics_sdk/main_loop/worker_pool.h"
#include "client/services/analytics_sdk/session/session.h"
#include "client/services/analytics_sdk/session/session_file.h"

namespace VelkorGameAnalyticsSDK {

class ClientContext;
class CustomEvent;

/// The SDK at work: the session, the two delivery clients, and the workers that do all that could block.
class VelkorGameAnalyticsManager {
public:
    /// Starts the session. Throws `std::invalid_argument` without an app id, an endpoint or a data folder.
    VelkorGameAnalyticsManager(Runtime& runtime, ClientContext& client, const CollectorAddress& collector,
                               const MobileAnalyticsManagerConfig& config);
    /// Gives up the deliveries under way, whose rows stay. Stores the queued events and the paused session.
    ~VelkorGameAnalyticsManager();

    /// Stamps and converts the event at once. A worker stores it.
    void RecordEvent(CustomEvent& customEvent, bool fireAndForget = false);
    /// Has a worker make one delivery attempt from the database.
    void StartWork();
    void WaitForWorkers();

    Session& GetSession() { return _session; }
    /// Saves the session, and records that it goes on.
    void UpdateSession();
    void PauseSession();
    void ResumeSession();

private:
    void EnqueueEventsForDelivery(ModelEvent record, bool fireAndForget);
    void RecordSessionEvent(SessionProgress progress);
    void QueueAttempt(DeliveryClient& client);

    Runtime& _runtime;
    ClientContext& _client;
    SessionFile _sessionFile;
    Session _session;
    DeliveryClient _backgroundDeliveryClient;
    DeliveryClient _fireForgetDeliveryClient;
    // The pools end first, and the storing one before the other, to which it hands work.
    WorkerPool _delivering;
    WorkerPool _storing;
};

} // namespace VelkorGameAnalyticsSDK
