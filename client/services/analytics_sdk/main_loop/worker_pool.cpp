#include "client/services/analytics_sdk/main_loop/worker_pool.h"

#include "client/services/analytics_sdk/logger.h"

namespace VelkorGameAnalyticsSDK {

void WorkCounter::Add(int items) {
    const std::scoped_lock lock(_mutex);
    _items += items;
    if (_items <= 0) _changed.notify_all();
}

void WorkCounter::WaitForNone() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _items <= 0; });
}

WorkerPool::WorkerPool(int threadCount, LookInterval lookInterval, WorkCounter& counter, Logger& log)
    : _lookInterval(lookInterval), _counter(counter), _log(log) {
    for (int thread = 0; thread < threadCount; ++thread) _threads.emplace_back([this] { Serve(); });
}

WorkerPool::~WorkerPool() {
    const std::scoped_lock lock(_mutex);
    _isEnding = true;
    _queued.notify_all();
}

void WorkerPool::Queue(std::function<void()> work) {
    _counter.Add(1);
    {
        const std::scoped_lock lock(_mutex);
        _queue.push_back(std::move(work));
    }
    if (!_lookInterval) Wake();
}

void WorkerPool::Serve() {
    while (const auto work = Take()) {
        try {
            work();
        } catch (const std::exception& error) {
            _log.Error(error, "An exception occurred in Analytics Manager.");
        }
        _counter.Add(-1);
    }
}

std::function<void()> WorkerPool::Take() {
    std::unique_lock lock(_mutex);
    while (!_isEnding && _queue.empty()) {
        if (_lookInterval) {
            _queued.wait_for(lock, *_lookInterval);
        } else {
            _queued.wait(lock);
        }
    }
    if (_queue.empty()) return {};

    auto work = std::move(_queue.front());
    _queue.pop_front();
    return work;
}

} // namespace VelkorGameAnalyticsSDK
