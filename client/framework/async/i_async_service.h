#pragma once

#include <functional>

#include "client/framework/locator/i_service.h"
#include "platform/engine/task/task.h"

namespace Com::Orbelin::Framework {

/// Runs work that must outlive whoever asks for it. Work that should end with its owner is a `Task` of that owner.
class IAsyncService : public IService {
public:
    /// A coroutine that is given its owner. Its captures last as long as it runs.
    using Routine = std::function<Task(const Owner&)>;

    virtual Task StartRoutine(Routine routine) = 0;
    virtual void StopRoutine(const Task& routine) = 0;
    virtual void StopAllRoutines() = 0;

    /// Calls back once after a span of game time, at the earliest in the next frame.
    virtual Task WaitForSecond(float seconds, std::function<void()> onComplete) = 0;
};

} // namespace Com::Orbelin::Framework
