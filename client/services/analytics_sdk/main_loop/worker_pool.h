#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace VelkorGameAnalyticsSDK {

class Logger;

/// Counts the work items that can go on without the main loop.
class WorkCounter {
public:
    void Add(int items);
    void WaitForNone();

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    int _items = 0;
};

/// Threads that take work items in the order queued. What an item throws is logged.
class WorkerPool {
public:
    using LookInterval = std::optional<std::chrono::milliseconds>;

    /// With an interval the threads look for work by themselves, which spares whoever queues it the system call.
    WorkerPool(int threadCount, LookInterval lookInterval, WorkCounter& counter, Logger& log);
    /// Runs what is queued, then joins.
    ~WorkerPool();

    void Queue(std::function<void()> work);
    /// Has a thread look for work now.
    void Wake() { _queued.notify_one(); }

private:
    void Serve();
    /// Empty when the pool is ending and nothing is left.
    std::function<void()> Take();

    LookInterval _lookInterval;
    WorkCounter& _counter;
    Logger& _log;
    std::mutex _mutex;
    std::condition_variable _queued;
    std::deque<std::function<void()>> _queue;
    bool _isEnding = false;
    std::vector<std::jthread> _threads;
};

} // namespace VelkorGameAnalyticsSDK
