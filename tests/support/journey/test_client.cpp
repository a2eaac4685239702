/*
 * Runs the whole game for one player on a headless backend, with a profile folder that outlasts
 * each run. The constructor only fills the settings; `Start` builds the application from them and
 * `Quit` destroys it, so runs share the profile, the backend and the gathered errors. Log lines
 * also carry state: one of them marks the boot as finished.
 */
#include "tests/support/journey/test_client.h"

#include <gmock/gmock.h>

#include "platform/engine/device/device.h"
#include "platform/engine/render/renderer.h"

namespace Testing {

using namespace Platform::Engine;

TestClient::TestClient(Platform::IClock& clock, std::function<void()> stepWorld)
    : Link(clock), _clock(clock), _stepWorld(std::move(stepWorld)) {
    Settings.ForEngine.ProfileFolder = _profile.Path();
    Settings.ForEngine.VisualSeed = 1;
    Settings.ForEngine.Log = [this](Severity severity, std::string_view text) { Log(severity, text); };
    Settings.ProvideModules = [this](Engine& engine) {
        engine.GetDevice().Language = "en";
        Link.ProvideTo(engine);
    };
}

// Quits before the check, so that errors logged while the game shuts down count too.
TestClient::~TestClient() {
    Quit();
    EXPECT_THAT(_errors, testing::IsEmpty()) << "A client logged errors.";
}

void TestClient::Start() {
    Quit();
    _application = std::make_unique<Game::Application>(Settings, _backend, _clock);
    _touch.emplace(GetEngine(), _stepWorld);
}

void TestClient::Quit() {
    // The touch driver was built on the application's engine, so it goes first.
    _touch.reset();
    _application.reset();
    _hasBooted = false;
}

Engine& TestClient::GetEngine() {
    if (!IsRunning()) throw std::logic_error("The client is not running.");
    return _application->GetEngine();
}

const Bitmap& TestClient::Draw() {
    GetEngine().Get<Renderer>().Draw();
    return _backend.Picture();
}

std::vector<std::string> TestClient::TakeErrors() {
    return std::exchange(_errors, {});
}

void TestClient::Log(Severity severity, std::string_view text) {
    NoteLogLine(text);
    if (severity == Severity::Error) _errors.emplace_back(text);
    if (text.find("Boot finished.") != std::string_view::npos) _hasBooted = true;
}

} // namespace Testing
