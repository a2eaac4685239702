#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/app/application.h"
#include "platform/engine/ui/touch/touch_driver.h"
#include "platform/sdl/headless_backend.h"
#include "tests/support/client/memory_link.h"
#include "tests/support/files/temporary_folder.h"
#include "tests/support/framework/client_probe.h"

namespace Testing {

/// One player's device: a profile, a network, and the whole game when it is started.
/// An error in its log fails the test, unless it is taken.
class TestClient final : public ClientProbe {
public:
    /// `stepWorld` runs one frame of everything, so that the world goes on while this player touches the screen.
    TestClient(Platform::IClock& clock, std::function<void()> stepWorld);
    ~TestClient();

    /// Starts the game on the profile as the last run left it, ending that run first. The boot takes frames.
    void Start();
    void Quit();
    bool IsRunning() const { return _application != nullptr; }
    /// This run has logged "Boot finished.".
    bool HasBooted() const { return _hasBooted; }

    /// These three throw unless it is running.
    Platform::Engine::Engine& GetEngine();
    Platform::Engine::TouchDriver& Touch() { return _touch.value(); }
    const Platform::Engine::Bitmap& Draw();

    Platform::Sdl::HeadlessBackend& Backend() { return _backend; }
    const std::filesystem::path& ProfileFolder() const { return _profile.Path(); }
    std::vector<std::string> TakeErrors();

    /// Every start begins from these.
    Game::ApplicationSettings Settings;
    MemoryLink Link;

private:
    Platform::Engine::Engine& ProbedEngine() override { return GetEngine(); }
    void Log(Platform::Engine::Severity severity, std::string_view text);

    Platform::IClock& _clock;
    std::function<void()> _stepWorld;
    TemporaryFolder _profile;
    Platform::Sdl::HeadlessBackend _backend;
    std::vector<std::string> _errors;
    bool _hasBooted = false;
    std::unique_ptr<Game::Application> _application;
    std::optional<Platform::Engine::TouchDriver> _touch;
};

} // namespace Testing
