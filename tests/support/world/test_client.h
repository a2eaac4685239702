#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/app/application.h"
#include "client/services/local_layers/local_layers.h"
#include "platform/sdl/headless_backend.h"
#include "tests/support/files/temporary_folder.h"
#include "tests/support/link/memory_link.h"
#include "tests/support/link/recording_analytics.h"
#include "tests/support/link/skipped_sdks.h"
#include "tests/support/play/match_player.h"
#include "tests/support/probe/client_probe.h"

namespace Testing {

/// One player's device: a profile, a network, and the whole game when it is started.
class TestClient final : public ClientProbe {
public:
    /// `stepWorld` runs one frame of everything, so that the world goes on while this player touches the screen.
    TestClient(std::string name, Platform::IClock& clock, std::function<void()> stepWorld);
    ~TestClient();

    /// Starts the game on the profile as the last run left it, ending that run first. The boot takes frames.
    void Start();
    void Quit();
    bool IsRunning() const { return _application != nullptr; }
    /// This run has logged "Boot finished.".
    bool HasBooted() const { return _hasBooted; }

    /// Lets this much time pass in one frame of the game, if it runs and has no hitch left to sit out.
    void Step(Platform::Engine::Seconds frameTime);
    /// The next frame takes this long, while the rest of the world goes on.
    void Hitch(Platform::Engine::Seconds length) { _hitchLeft = length; }

    // All from here to `SavePng` throws unless the game runs.
    Platform::Engine::Engine& GetEngine();
    Platform::Engine::TouchDriver& Touch() { return Match().Touch(); }
    MatchPlayer& Match() { return _player.value(); }

    /// The name of the screen that is open or opening. Empty before the first.
    std::string ActiveScreen();
    /// These take a name, or the end of a path: "Close", "Settings/Close". See shown.h.
    bool IsShown(std::string_view path);
    Platform::Engine::SceneObject& Find(std::string_view path);
    /// Throws, naming what is in the way, when a finger would not reach the object.
    void Tap(std::string_view path) { Touch().Tap(Find(path)); }
    /// The shown texts at and below the object, with a space between them.
    std::string TextOf(std::string_view path);
    /// Whether any shown text is exactly this one.
    bool Shows(std::string_view words);

    const Platform::Engine::Bitmap& Draw();
    void SavePng(const std::filesystem::path& file);

    Platform::Sdl::HeadlessBackend& Backend() { return _backend; }
    const std::filesystem::path& ProfileFolder() const { return _profile.Path(); }
    /// The log's error lines. Those that nobody takes fail the journey.
    std::vector<std::string> TakeErrors();

    /// Every start begins from these.
    Game::ApplicationSettings Settings;
    MemoryLink Link;
    /// Stands behind `IAnalyticsService`.
    RecordingAnalytics Analytics;
    /// Stands behind `ISdkService`.
    SkippedSdks Sdks{*this};
    /// The device's Facebook client and notification centre, made anew by each start from `Link.Settings`.
    Game::LocalLayers Local;

private:
    Platform::Engine::Engine& ProbedEngine() override { return GetEngine(); }
    void Log(Platform::Engine::Severity severity, std::string_view text);

    /// Heads its lines when the environment has GLIMORA_SHOW_LOG.
    std::string _name;
    Platform::IClock& _clock;
    std::function<void()> _stepWorld;
    TemporaryFolder _profile;
    Platform::Sdl::HeadlessBackend _backend;
    std::vector<std::string> _errors;
    bool _hasBooted = false;
    std::unique_ptr<Game::Application> _application;
    std::optional<MatchPlayer> _player;
    Platform::Engine::Seconds _hitchLeft{};
    Platform::Engine::Seconds _sinceLastFrame{};
};

} // namespace Testing
