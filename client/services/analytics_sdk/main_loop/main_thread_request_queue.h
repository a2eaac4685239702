#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/net/http/http_client.h"

namespace VelkorGameAnalyticsSDK {

class WorkCounter;

/// No reply can be had: there is no network, the time ran out, or the SDK is shutting down.
class WebException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a worker waits on. Only the queue touches it, under its lock.
struct WaitHandle {
    bool IsSet = false;
};

/// A worker's request, which the main loop makes and fills in.
struct DispatchedHttpRequest : WaitHandle {
    Platform::Net::HttpRequest Request;
    std::optional<Platform::Net::HttpResponse> Response;
    /// Why there is no response.
    std::string WebError = "Request timed out";
};

/// Takes what workers want done on the main loop, which is the thread that makes it.
class MainThreadRequestQueue {
public:
    using Action = std::function<void()>;

    explicit MainThreadRequestQueue(WorkCounter& work) : _work(work) {}

    bool IsMainThread() const { return std::this_thread::get_id() == _mainThread; }

    /// Has the main loop make the request, and waits. Throws `WebException`; on the main loop, `std::logic_error`.
    Platform::Net::HttpResponse GetResponse(Platform::Net::HttpRequest request);
    /// On the main loop it runs at once. Another thread does not wait for it.
    void ExecuteOnMainThread(Action action);
    /// The same, but it has run when this returns. Throws `WebException` when the queue is closed first.
    void ExecuteAndWait(const Action& action);

    // The rest is for the main loop.

    /// Null when there is none.
    std::shared_ptr<DispatchedHttpRequest> DequeueRequest();
    /// Empty when there is none.
    Action DequeueMainThreadOperation();
    /// Lets the worker that waits on it go on.
    void Signal(WaitHandle& handle);
    /// Ends every wait, present and future, so that the workers can be joined.
    void Close();

private:
    void Wait(std::unique_lock<std::mutex>& lock, const WaitHandle& handle);

    const std::thread::id _mainThread = std::this_thread::get_id();
    WorkCounter& _work;
    std::mutex _mutex;
    std::condition_variable _signalled;
    std::deque<std::shared_ptr<DispatchedHttpRequest>> _requests;
    std::deque<Action> _actions;
    /// Only the main loop writes it.
    bool _isClosed = false;
};

} // namespace VelkorGameAnalyticsSDK
