#pragma once

#include <string>
#include <vector>

#include "client/services/analytics_sdk/analytics_host.h"
#include "client/services/analytics_sdk/event/model_event.h"
#include "client/services/analytics_sdk/logger.h"
#include "client/services/analytics_sdk/main_loop/main_thread_request_queue.h"
#include "client/services/analytics_sdk/main_loop/worker_pool.h"
#include "client/services/analytics_sdk/notice.h"

namespace VelkorGameAnalyticsSDK {

/// A failure that the SDK has dealt with.
struct MobileAnalyticsErrorEventArgs {
    std::string ClassName;
    std::string ErrorMessage;
    /// The text of the exception behind it.
    std::string Exception;
    /// The records that are lost for good.
    std::vector<ModelEvent> UndeliveredEvents = {};
};

/// What all parts of one SDK share. It is made on the main loop.
struct Runtime {
    explicit Runtime(IAnalyticsHost& host) : Host(host), Clock(host.GetClock()) {}

    /// For any thread.
    void OnRaiseErrorEvent(MobileAnalyticsErrorEventArgs args) {
        MainThread.ExecuteOnMainThread([this, args = std::move(args)] { MobileAnalyticsErrorEvent.Raise(args); });
    }

    IAnalyticsHost& Host;
    const Platform::IClock& Clock;
    WorkCounter Work;
    MainThreadRequestQueue MainThread{Work};
    Logger Log{Host, MainThread};
    Notice<MobileAnalyticsErrorEventArgs> MobileAnalyticsErrorEvent;
};

} // namespace VelkorGameAnalyticsSDK
