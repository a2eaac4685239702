/*
 * Turns each event into a finished record on the caller's thread and leaves storing and sending to
 * two worker pools. The storing pool writes the record through one of two delivery clients, and
 * the delivering pool makes the attempts: right after storing for fire-and-forget events, and when
 * StartWork asks for the others. The session reaches the same path through two callbacks, so its
 * events and its saved state go through the single storing thread in the order in which they were
 * queued.
 */
#include "client/services/analytics_sdk/velkor_game_analytics_manager.h"

#include <stdexcept>

#include "client/services/analytics_sdk/event/client_events.h"
#include "client/services/analytics_sdk/identity/client_context.h"
#include "client/services/analytics_sdk/runtime.h"
#include "client/services/analytics_sdk/store/in_memory_event_store.h"
#include "client/services/analytics_sdk/store/sqlite_event_store.h"
#include "platform/core/clock.h"

namespace VelkorGameAnalyticsSDK {
namespace {

constexpr const char* ClassName = "VelkorGameAnalyticsManager";

/// One for each client's attempt, and one to turn away the attempts that would overlap with those.
constexpr int DeliveringThreads = 3;
/// So events and the session file reach the disk in the order in which they were made.
constexpr int StoringThreads = 1;
/// Waking the storing thread would cost the frame more than all the rest of recording.
constexpr std::chrono::milliseconds StoringInterval{100};

void Require(bool isPresent, std::string_view name) {
    if (!isPresent) throw std::invalid_argument(fmt::format("The analytics SDK's {} is missing.", name));
}

} // namespace

VelkorGameAnalyticsManager::VelkorGameAnalyticsManager(Runtime& runtime, ClientContext& client,
                                                       const CollectorAddress& collector,
                                                       const MobileAnalyticsManagerConfig& config)
    : _runtime(runtime),
      _client(client),
      _sessionFile(client.PlatformInfo().PersistentDataPath, collector.AppId, runtime.Log),
      _session(
          runtime, std::chrono::seconds(config.SessionTimeout),
          {.Record = [this](SessionProgress progress) { RecordSessionEvent(progress); },
           .Save =
               [this](const SessionState& state) { _storing.Queue([this, state] { _sessionFile.Write(state); }); }}),
      _backgroundDeliveryClient(
          runtime, collector, config,
          std::make_unique<SQLiteEventStore>(client.PlatformInfo().PersistentDataPath, config, runtime.Log)),
      _fireForgetDeliveryClient(runtime, collector, config, std::make_unique<InMemoryEventStore>(config, runtime.Log),
                                &_backgroundDeliveryClient),
      _delivering(DeliveringThreads, std::nullopt, runtime.Work, runtime.Log),
      _storing(StoringThreads, StoringInterval, runtime.Work, runtime.Log) {
    // The members exist by now, but these checks come before the session starts, so a missing
    // setting throws with no session begun.
    Require(!collector.AppId.empty(), "appId");
    Require(!collector.EndPoint.empty(), "endpoint");
    Require(!client.PlatformInfo().PersistentDataPath.empty(), "data folder");

    _runtime.Log.DebugFormat("VelkorAnalytics is initializing with version {}", ServiceVersion);
    // Records are converted with this client, so its id is ensured before the session can record
    // anything.
    _client.EnsureClientId();
    // The session's callbacks queue on the storing pool, the last member to be built, so the
    // session can start only here in the body.
    _session.Start(_sessionFile.Read());
}

VelkorGameAnalyticsManager::~VelkorGameAnalyticsManager() {
    _runtime.MainThread.Close();
    // The pools are destroyed after this body, so what the pause records and saves can still be
    // queued.
    PauseSession();
}

void VelkorGameAnalyticsManager::RecordEvent(CustomEvent& customEvent, bool fireAndForget) {
    customEvent.Timestamp = _runtime.Clock.UtcNow();
    // The record takes the session state of this moment, so a session that changes before the
    // worker runs does not alter it. The event itself is not kept, so a local one will do.
    EnqueueEventsForDelivery(customEvent.ConvertToMobileAnalyticsModelEvent(_session.State(), _client), fireAndForget);
}

void VelkorGameAnalyticsManager::EnqueueEventsForDelivery(ModelEvent record, bool fireAndForget) {
    DeliveryClient& client = fireAndForget ? _fireForgetDeliveryClient : _backgroundDeliveryClient;
    // The client is captured by reference because it is a member declared before the pools, and so
    // outlives them. The record is moved in, as the caller's copy is gone by the time the worker
    // runs.
    _storing.Queue([this, &client, fireAndForget, record = std::move(record)] {
        client.Store(record);
        // Queued only after the record is stored, so the attempt can find it. Other records wait
        // for the next StartWork.
        if (fireAndForget) QueueAttempt(client);
    });
}

void VelkorGameAnalyticsManager::StartWork() {
    _runtime.Log.DebugFormat("Analytics Manager is trying to deliver events in background thread.");
    QueueAttempt(_backgroundDeliveryClient);
}

void VelkorGameAnalyticsManager::WaitForWorkers() {
    // The storing pool works at intervals of 100 ms, so it is woken first to spare the wait below
    // that delay.
    _storing.Wake();
    _runtime.Work.WaitForNone();
}

void VelkorGameAnalyticsManager::UpdateSession() {
    _session.SaveSession();
    RecordSessionEvent(SessionProgress::UPDATE);
}

void VelkorGameAnalyticsManager::PauseSession() {
    // The destructor calls this too, and an exception that left a destructor would end the
    // program. A failure is therefore logged and raised as an error event.
    try {
        _session.Pause();
    } catch (const std::exception& error) {
        _runtime.Log.Error(error, "An exception occurred when pause session.");
        _runtime.OnRaiseErrorEvent({ClassName, "An exception occurred when pausing session.", error.what()});
    }
}

void VelkorGameAnalyticsManager::ResumeSession() {
    try {
        _session.Resume();
    } catch (const std::exception& error) {
        _runtime.Log.Error(error, "An exception occurred when resume session.");
        _runtime.OnRaiseErrorEvent({ClassName, "An exception occurred when resuming session.", error.what()});
    }
}

void VelkorGameAnalyticsManager::RecordSessionEvent(SessionProgress progress) {
    SessionEvent event(_runtime.Log, progress);
    RecordEvent(event);
}

void VelkorGameAnalyticsManager::QueueAttempt(DeliveryClient& client) {
    _delivering.Queue([this, &client] {
        // The exception is caught inside the queued action, since the caller of QueueAttempt has
        // long moved on and could not handle it.
        try {
            client.AttemptDelivery();
        } catch (const std::exception& error) {
            _runtime.Log.Error(fmt::format("An exception occurred in Analytics Delivery Client : {}", error.what()));
            _runtime.OnRaiseErrorEvent(
                {ClassName, "An exception occurred when deliverying events to the Analytics.", error.what()});
        }
    });
}

} // namespace VelkorGameAnalyticsSDK
