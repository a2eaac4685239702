#pragma once

#include <functional>

namespace ZQ::Tessaro::SharedSimulation {

/// The controller of a match, as its systems see it.
class IGameplayController {
public:
    virtual ~IGameplayController() = default;

    /// Seconds of simulation time, the running tick's step included.
    virtual float CurrentTime() const = 0;
    /// The step of the running tick, in seconds.
    virtual float DeltaTime() const = 0;

    /// Called at the end of every tick, unless it is empty.
    virtual const std::function<void()>& OnFlagFinishedLoopDelegate() const = 0;
    virtual void SetOnFlagFinishedLoopDelegate(std::function<void()> callback) = 0;

    /// Once, before the first tick.
    virtual void Initialize() = 0;
    /// Runs one tick.
    virtual void Execute(float deltaTime) = 0;
    /// Once, at the end of the match.
    virtual void TearDown() = 0;
};

} // namespace ZQ::Tessaro::SharedSimulation
