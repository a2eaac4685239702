#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/backend/bitmap.h"

namespace Platform::Engine {

/// Makes bitmaps on a thread of its own, which starts with the first job. Jobs not begun when it ends are dropped.
class BitmapWorker {
public:
    enum class Urgency { OnScreen, Ahead };

    std::future<Bitmap> Make(std::function<Bitmap()> job, Urgency urgency);
    /// Frees a picture on the worker's thread: giving back a large one to the system takes milliseconds. Pictures go
    /// before the next job begins, so that what the atlas has taken in is never held twice for long.
    void Dispose(Bitmap picture);

private:
    using Job = std::packaged_task<Bitmap()>;

    void Work(std::stop_token stop);

    std::mutex _mutex;
    std::condition_variable_any _hasJobs;
    std::deque<Job> _jobs;
    std::vector<Bitmap> _disposed;
    std::jthread _thread;
};

} // namespace Platform::Engine
