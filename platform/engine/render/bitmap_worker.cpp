/*
 * Runs queued jobs and frees handed-in pictures on one thread; a single mutex guards both queues
 * and is released while that work is done.
 */
#include "platform/engine/render/bitmap_worker.h"

namespace Platform::Engine {

std::future<Bitmap> BitmapWorker::Make(std::function<Bitmap()> job, Urgency urgency) {
    if (!_thread.joinable()) _thread = std::jthread([this](std::stop_token stop) { Work(stop); });

    const std::scoped_lock lock(_mutex);
    // An on-screen job goes to the very front, so the latest runs first: A then B, both waiting,
    // run as B, A.
    const auto queued = _jobs.emplace(urgency == Urgency::OnScreen ? _jobs.begin() : _jobs.end(), std::move(job));
    _hasJobs.notify_one();
    return queued->get_future();
}

void BitmapWorker::Dispose(Bitmap picture) {
    if (!_thread.joinable()) return;
    const std::scoped_lock lock(_mutex);
    _disposed.push_back(std::move(picture));
    _hasJobs.notify_one();
}

void BitmapWorker::Work(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    std::vector<Bitmap> disposed;
    while (_hasJobs.wait(lock, stop, [this] { return !_jobs.empty() || !_disposed.empty(); }) &&
           !stop.stop_requested()) {
        if (!_disposed.empty()) {
            disposed.swap(_disposed);
            lock.unlock();
            disposed.clear();
            lock.lock();
            continue;
        }
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        // An exception thrown by the job is stored in its future and does not end this thread.
        job();
        lock.lock();
    }
}

} // namespace Platform::Engine
