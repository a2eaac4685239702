/*
 * Runs an engine without a window for a test, on a temporary asset folder. The constructor only
 * prepares Settings; the first GetEngine boots from them, and stepping, drawing and building go
 * through it, so any of these may be what boots the engine. Errors from the log gather in _errors
 * until TakeErrors empties it or the destructor fails the test over them.
 */
#include "tests/support/engine/engine_fixture.h"

#include <cmath>
#include <utility>

#include "platform/core/installation.h"
#include "platform/engine/assets/asset_library.h"
#include "platform/engine/backend/backend_link.h"
#include "platform/engine/render/renderer.h"

namespace Testing {

using namespace Platform::Engine;

EngineFixture::EngineFixture() {
    Settings.AssetFolder = _assets.Path();
    Settings.VisualSeed = 1;
    Settings.Log = [this](Severity severity, std::string_view text) {
        if (severity == Severity::Error) _errors.emplace_back(text);
    };
}

EngineFixture::~EngineFixture() {
    // Comes before the check, so that errors logged while the engine goes down count too.
    ShutDown();
    EXPECT_THAT(_errors, testing::IsEmpty()) << "The engine logged errors.";
}

Engine& EngineFixture::GetEngine() {
    if (!_engine) {
        _engine = std::make_unique<Engine>(Settings);
        _engine->Add<BackendLink>(*_engine, _backend);
        OnBoot(*_engine);
    }
    return *_engine;
}

void EngineFixture::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) GetEngine().Step(FrameSeconds);
}

void EngineFixture::StepSeconds(float seconds) {
    // Rounds, because a cast alone would drop a frame when the quotient falls just under a whole
    // number. 0.25 seconds are 15 frames; 0.04 seconds are 2.4 and so 2.
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

const Bitmap& EngineFixture::Draw() {
    GetEngine().Get<Renderer>().Draw();
    return _backend.Picture();
}

void EngineFixture::WriteAsset(const std::string& file, std::string_view content) {
    // It may be a link to one of the game's files, which must stay as it is.
    std::filesystem::remove(_assets.Path() / file);
    _assets.Write(file, content);
}

void EngineFixture::UseGameAssets() {
    const auto game = std::filesystem::canonical(Platform::AssetsFolder());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game)) {
        const auto link = _assets.Path() / entry.path().lexically_relative(game);
        if (entry.is_directory()) {
            // Folders are made anew and only files are linked, so a test can replace one file
            // without writing into the game's folder.
            std::filesystem::create_directories(link);
        } else if (!std::filesystem::exists(link)) {
            // Reached only for a free name, so an asset that the test wrote earlier wins.
            std::filesystem::create_symlink(entry.path(), link);
        }
    }
}

SceneObject& EngineFixture::Create(std::string name) {
    return GetEngine().Scenes().CreateObject(std::move(name));
}

SceneObject& EngineFixture::Build(std::string_view yaml, SceneObject* parent) {
    return GetEngine().Assets().ParseTemplate(yaml, "Object").Instantiate(parent);
}

Scene& EngineFixture::LoadScene(const std::string& name, std::string_view yaml) {
    WriteAsset("scenes/" + name + ".yaml", yaml);
    GetEngine().Scenes().Load(name);
    Step();
    return Handle(GetEngine().Scenes().FindScene(name)).Get();
}

std::vector<std::string> EngineFixture::TakeErrors() {
    return std::exchange(_errors, {});
}

testing::Matcher<Vector2> IsNear(Vector2 expected, float tolerance) {
    return testing::AllOf(testing::Field("X", &Vector2::X, testing::FloatNear(expected.X, tolerance)),
                          testing::Field("Y", &Vector2::Y, testing::FloatNear(expected.Y, tolerance)));
}

} // namespace Testing

// googletest finds this by the argument's namespace and uses it to print a vector when a match
// fails.
void Platform::Engine::PrintTo(const Vector2& vector, std::ostream* out) {
    *out << '(' << vector.X << ", " << vector.Y << ')';
}
