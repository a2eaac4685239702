#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "client/services/analytics_sdk/config.h"
#include "client/services/analytics_sdk/identity/client_context.h"
#include "client/services/analytics_sdk/main_loop/main_thread_dispatcher.h"
#include "client/services/analytics_sdk/runtime.h"

namespace VelkorGameAnalyticsSDK {

class CustomEvent;
class VelkorGameAnalyticsManager;

struct SessionChangedArgs {
    std::string OldSessionId;
    std::string NewSessionId;
};

/// The way into the analytics SDK. It belongs to the thread that makes it, but any thread may record.
class VelkorGameAnalytics {
public:
    static constexpr const char* NotInitialized =
        "VelkorAnalytics: REMEMBER THE SDK NEEDS TO BE MANUALLY INITIALIZED NOW";

    /// Starts no thread and touches no file. The host must outlive it.
    VelkorGameAnalytics(IAnalyticsHost& host, HookedPlatformInfo platformInfo, CollectorAddress collector,
                        MobileAnalyticsManagerConfig config = {});
    /// Waits for the disk, but never for the collector.
    ~VelkorGameAnalytics();

    /// Starts the session and reports the device. Harmless when repeated.
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }

    // These three throw `std::logic_error` unless it is initialised.
    void RecordEvent(CustomEvent& customEvent);
    std::string GetSessionId() const;
    /// Pauses the session, and takes no events until the next `Initialize`.
    void GracefulShutdown();

    /// The identities on every record.
    ClientContext& Identity() { return _client; }
    /// Events are made with it.
    Logger& GetLogger() { return _runtime.Log; }
    void SetDebugEnabled(bool isEnabled) { _runtime.Log.SetDebugLogEnabled(isEnabled); }

    /// The host calls it every frame.
    void Update(FrameClockTime now);
    void OnApplicationPause(bool isPaused);

    /// Returns when every worker is idle or waits for the main loop: for a host whose clock runs ahead of real time.
    void WaitForWorkers();

    Notice<MobileAnalyticsErrorEventArgs>& MobileAnalyticsErrorEvent() { return _runtime.MobileAnalyticsErrorEvent; }
    /// Raised in the first `Update` after the start, and after each change of session.
    Notice<SessionChangedArgs> SessionChangedEvent;

private:
    VelkorGameAnalyticsManager& Manager() const;
    void ReportDevice();
    void AnnounceNewSession();
    void UpdateSessionWhenDue();
    void DeliverWhenDue();

    CollectorAddress _collector;
    MobileAnalyticsManagerConfig _config;
    Runtime _runtime;
    ClientContext _client;
    MainThreadDispatcher _dispatcher{_runtime};
    std::unique_ptr<VelkorGameAnalyticsManager> _manager;
    std::atomic<bool> _isInitialized = false;
    bool _isApplicationPaused = false;
    FrameClockTime _now{};
    FrameClockTime _nextSessionUpdate{};
    FrameClockTime _nextDelivery{};
    std::string _announcedSessionId;
};

} // namespace VelkorGameAnalyticsSDK
