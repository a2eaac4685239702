#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/framework/composition.h"
#include "platform/core/clock.h"
#include "tests/support/engine/engine_fixture.h"

namespace Testing {

/// An engine with the framework running in it, on a clock that moves with its frames.
/// Change `Parts` before the first use of the engine: `Parts.Services.Replace<IAudioService>(_fakeAudio)`.
class FrameworkFixture : public EngineFixture {
public:
    using Payload = Com::Orbelin::Framework::Payload;

    FrameworkFixture();

    /// The test's own layer, to subscribe with or to make commands from.
    Com::Orbelin::Framework::EventLayer& Events();

    template <class T>
    T& GetService() {
        return Events().GetService<T>();
    }

    void Fire(std::string_view eventName, const Payload& event = {}) { Events().Fire(eventName, event); }

    /// The payloads of the name's firings from now on. The list fills as they happen.
    const std::vector<Payload>& Watch(std::string_view eventName);

    /// How many lines of the log, of any level, hold the text.
    int CountLogged(std::string_view text) const;

    Com::Orbelin::Framework::Composition Parts;
    Platform::ManualClock Clock;

protected:
    /// The place for the modules that services need. It runs before any of them exists.
    virtual void ProvideModules(Platform::Engine::Engine&) {}
    /// Runs once the start-up services exist.
    virtual void OnStarted(Platform::Engine::Engine&) {}

private:
    void OnBoot(Platform::Engine::Engine& engine) final;

    std::vector<std::string> _logLines;
    std::vector<std::unique_ptr<std::vector<Payload>>> _watched;
};

} // namespace Testing
