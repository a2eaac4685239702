#include "client/services/analytics_sdk/main_loop/main_thread_dispatcher.h"

#include "client/services/analytics_sdk/runtime.h"
#include "platform/net/reachability/reachability.h"

namespace VelkorGameAnalyticsSDK {

using namespace Platform::Net;

void MainThreadDispatcher::Update(FrameClockTime now) {
    if (now < _nextLook) return;
    _nextLook = now + Interval;

    std::erase_if(_calls, [](const HttpCall& call) { return !call.IsPending(); });
    while (const auto dispatched = _runtime.MainThread.DequeueRequest()) Start(dispatched);
    RunActions();
}

void MainThreadDispatcher::RunActions() {
    while (const auto action = _runtime.MainThread.DequeueMainThreadOperation()) {
        try {
            action();
        } catch (const std::exception& error) {
            _runtime.Log.Error(error, "An unhandled exception was thrown from the callback method");
        }
    }
}

void MainThreadDispatcher::Start(const std::shared_ptr<DispatchedHttpRequest>& dispatched) {
    if (_runtime.Host.GetReachability().Check() == NetworkReachability::NotReachable) {
        dispatched->WebError = "Network Unavailable";
        return _runtime.MainThread.Signal(*dispatched);
    }

    const auto finish = [this, dispatched](HttpResult result) {
        if (result.Failure) result.Response.Body = Describe(*result.Failure);
        if (result.Failure != HttpFailure::TimedOut) dispatched->Response = std::move(result.Response);
        _runtime.MainThread.Signal(*dispatched);
    };
    _calls.push_back(_runtime.Host.GetHttpClient().Send(std::move(dispatched->Request), finish));
}

} // namespace VelkorGameAnalyticsSDK
