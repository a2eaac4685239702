#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/task/task.h"

namespace Platform::Engine {

/// Owns the coroutines of one engine and ends their waits.
class Scheduler {
public:
    explicit Scheduler(Engine& engine) : _engine(engine) {}
    Scheduler(const Scheduler&) = delete;
    ~Scheduler();

    void Adopt(std::shared_ptr<TaskState> task);

    /// Asks `isOver` once a frame, from the next frame on, and resumes when it says so.
    void Poll(std::function<bool()> isOver, Resumer resume);

    /// Resumes the tasks whose waits are over, in the order in which they began to wait.
    void ResumeDue();

    /// Frees the tasks that have ended or cannot go on, and logs the failures that nobody awaited.
    void Sweep();

    void StopAll();

    std::size_t RunningCount() const;

private:
    struct Wait {
        std::int64_t BeganInFrame;
        std::function<bool()> IsOver;
        Resumer Resume;
    };

    bool DiscardAbandoned();
    void LogUnseenFailures();

    Engine& _engine;
    std::vector<std::shared_ptr<TaskState>> _tasks;
    std::vector<Wait> _waits;
    /// The waits being looked at; kept for its capacity.
    std::vector<Wait> _polled;
};

} // namespace Platform::Engine
