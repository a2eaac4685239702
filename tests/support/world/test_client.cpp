/*
 * Runs one whole game client without a window, on a profile folder and network link that outlast
 * its runs. `Start` builds the application from `Settings` and then a player on its engine; `Quit`
 * takes them down in reverse. In between, `Step` feeds the engine time, and the probing methods
 * read or touch what is shown. The log comes back through `Log`, which gathers errors and notices
 * the end of the boot.
 */
#include "tests/support/world/test_client.h"

#include <algorithm>
#include <cstdlib>

#include "client/framework/screen/i_single_screen_service.h"
#include "platform/engine/device/device.h"
#include "platform/engine/render/renderer.h"
#include "tests/support/play/shown.h"

namespace Testing {

using Platform::Engine::Bitmap;
using Platform::Engine::Engine;
using Platform::Engine::Renderer;
using Platform::Engine::SceneObject;
using Platform::Engine::Seconds;
using Platform::Engine::Severity;

namespace {

/// The rules' lines all reach the log as information, each headed by its own level.
bool IsErrorOfRules(std::string_view line) {
    constexpr std::string_view SaidInEverySinglePlayerGame = "Auto snapshot config is null.";
    return line.starts_with("Server-  Error") && line.find(SaidInEverySinglePlayerGame) == std::string_view::npos;
}

} // namespace

TestClient::TestClient(std::string name, Platform::IClock& clock, std::function<void()> stepWorld)
    : Link(clock), _name(std::move(name)), _clock(clock), _stepWorld(std::move(stepWorld)) {
    Settings.ForEngine.ProfileFolder = _profile.Path();
    Settings.ForEngine.VisualSeed = 1;
    Settings.Parts.Services.Replace<Game::Analytics::IAnalyticsService>(Analytics);
    Settings.Parts.Services.Replace<Game::Sdk::ISdkService>(Sdks);
    // This function and the next hold `this`, so the client must stay at the address where it was
    // made.
    Settings.ForEngine.Log = [this](Severity severity, std::string_view text) { Log(severity, text); };
    Settings.ProvideModules = [this](Engine& engine) {
        engine.GetDevice().Language = "en";
        Link.ProvideTo(engine);
        Local.ProvideTo(engine);
    };
}

TestClient::~TestClient() {
    Quit();
}

void TestClient::Start() {
    Quit();
    _application = std::make_unique<Game::Application>(Settings, _backend, _clock);
    // Comes second, because `GetEngine` throws until the application exists.
    _player.emplace(GetEngine(), _stepWorld);
}

void TestClient::Quit() {
    _player.reset();
    _application.reset();
    // Cleared last, so that nothing logged during the shutdown can leave it set for the next run.
    _hasBooted = false;
}

// Time spent in a hitch is saved up and handed to the engine in one piece. With frames of 22 ms
// and a hitch of 100 ms, four calls only add up, and the fifth steps the engine by about 111 ms.
// The floor at zero makes the comparison below exact.
void TestClient::Step(Seconds frameTime) {
    if (!IsRunning()) return;

    _sinceLastFrame += frameTime;
    _hitchLeft = std::max(_hitchLeft - frameTime, Seconds::zero());
    if (_hitchLeft == Seconds::zero()) GetEngine().Step(std::exchange(_sinceLastFrame, {}).count());
}

Engine& TestClient::GetEngine() {
    if (!IsRunning()) throw std::logic_error("The client is not running.");
    return _application->GetEngine();
}

std::string TestClient::ActiveScreen() {
    const auto screen = GetService<Com::Orbelin::Framework::ISingleScreenService>().GetActiveScreen();
    return screen ? screen->Name : "";
}

bool TestClient::IsShown(std::string_view path) {
    return !FindAllShown(GetEngine(), path).empty();
}

SceneObject& TestClient::Find(std::string_view path) {
    return GetShown(GetEngine(), path);
}

std::string TestClient::TextOf(std::string_view path) {
    return fmt::to_string(fmt::join(ShownTexts(Find(path)), " "));
}

bool TestClient::Shows(std::string_view words) {
    return std::ranges::count(ShownTexts(GetEngine()), words) > 0;
}

const Bitmap& TestClient::Draw() {
    GetEngine().Get<Renderer>().Draw();
    return _backend.Picture();
}

void TestClient::SavePng(const std::filesystem::path& file) {
    // Draws first, so the file shows the present state and not an earlier picture.
    Draw();
    _backend.SavePng(file);
}

// Empties the list, so each error is handed out once. `World::End` collects what is left.
std::vector<std::string> TestClient::TakeErrors() {
    return std::exchange(_errors, {});
}

// A line counts as an error by its severity or, for the rules, by its heading, since those arrive
// as mere information.
void TestClient::Log(Severity severity, std::string_view text) {
    NoteLogLine(text);
    if (std::getenv("GLIMORA_SHOW_LOG")) fmt::print("[{}] {}\n", _name, text);
    if (severity == Severity::Error || IsErrorOfRules(text)) _errors.emplace_back(text);
    if (text.find("Boot finished.") != std::string_view::npos) _hasBooted = true;
}

} // namespace Testing
