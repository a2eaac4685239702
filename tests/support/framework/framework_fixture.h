#pragma once

#include "client/framework/composition.h"
#include "platform/core/clock.h"
#include "tests/support/engine/engine_fixture.h"
#include "tests/support/probe/client_probe.h"

namespace Testing {

/// An engine with the framework running in it, on a clock that moves with its frames.
/// Change `Parts` before the first use of the engine: `Parts.Services.Replace<IAudioService>(_fakeAudio)`.
class FrameworkFixture : public EngineFixture, public ClientProbe {
public:
    FrameworkFixture();

    Com::Orbelin::Framework::Composition Parts;
    Platform::ManualClock Clock;

protected:
    /// The place for the modules that services need. It runs before any of them exists.
    virtual void ProvideModules(Platform::Engine::Engine&) {}
    /// Runs once the start-up services exist.
    virtual void OnStarted(Platform::Engine::Engine&) {}

private:
    void OnBoot(Platform::Engine::Engine& engine) final;
    Platform::Engine::Engine& ProbedEngine() final { return GetEngine(); }
};

} // namespace Testing
