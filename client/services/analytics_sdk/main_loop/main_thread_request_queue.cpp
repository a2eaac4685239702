#include "client/services/analytics_sdk/main_loop/main_thread_request_queue.h"

#include "client/services/analytics_sdk/main_loop/worker_pool.h"

namespace VelkorGameAnalyticsSDK {
namespace {

template <class T>
T TakeFirst(std::deque<T>& queue) {
    if (queue.empty()) return {};
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

} // namespace

Platform::Net::HttpResponse MainThreadRequestQueue::GetResponse(Platform::Net::HttpRequest request) {
    if (IsMainThread()) throw std::logic_error("Cannot execute synchronous calls on game thread");

    const auto dispatched = std::make_shared<DispatchedHttpRequest>();
    dispatched->Request = std::move(request);

    std::unique_lock lock(_mutex);
    _requests.push_back(dispatched);
    Wait(lock, *dispatched);
    if (!dispatched->Response) throw WebException(dispatched->WebError);
    return *dispatched->Response;
}

void MainThreadRequestQueue::ExecuteOnMainThread(Action action) {
    if (IsMainThread()) return action();

    const std::scoped_lock lock(_mutex);
    _actions.push_back(std::move(action));
}

void MainThreadRequestQueue::ExecuteAndWait(const Action& action) {
    if (IsMainThread()) return action();

    WaitHandle handle;
    std::unique_lock lock(_mutex);
    _actions.push_back([this, &action, &handle] {
        // The waiter has left, and taken along what the action refers to.
        if (_isClosed) return;
        try {
            action();
        } catch (...) {
            Signal(handle);
            throw;
        }
        Signal(handle);
    });
    Wait(lock, handle);
}

std::shared_ptr<DispatchedHttpRequest> MainThreadRequestQueue::DequeueRequest() {
    const std::scoped_lock lock(_mutex);
    return _isClosed ? nullptr : TakeFirst(_requests);
}

MainThreadRequestQueue::Action MainThreadRequestQueue::DequeueMainThreadOperation() {
    const std::scoped_lock lock(_mutex);
    return TakeFirst(_actions);
}

void MainThreadRequestQueue::Signal(WaitHandle& handle) {
    const std::scoped_lock lock(_mutex);
    if (_isClosed) return;

    // Counted here and not by the waiter, so that it never seems idle between the signal and its waking.
    _work.Add(1);
    handle.IsSet = true;
    _signalled.notify_all();
}

void MainThreadRequestQueue::Close() {
    const std::scoped_lock lock(_mutex);
    _isClosed = true;
    _signalled.notify_all();
}

void MainThreadRequestQueue::Wait(std::unique_lock<std::mutex>& lock, const WaitHandle& handle) {
    _work.Add(-1);
    _signalled.wait(lock, [&] { return handle.IsSet || _isClosed; });
    if (handle.IsSet) return;

    _work.Add(1);
    throw WebException("The analytics SDK is shutting down");
}

} // namespace VelkorGameAnalyticsSDK
