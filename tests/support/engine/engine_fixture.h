#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/engine_settings.h"
#include "platform/engine/scene/scene_tree.h"
#include "platform/sdl/headless_backend.h"
#include "tests/support/files/temporary_folder.h"

namespace Testing {

/// An engine without a window, on an asset folder of its own. An error in its log fails the test, unless it is taken.
class EngineFixture : public testing::Test {
public:
    static constexpr float FrameSeconds = 1.0f / 60;

    EngineFixture();
    ~EngineFixture() override;

    /// Boots it from `Settings` on first use.
    Platform::Engine::Engine& GetEngine();
    /// The next `GetEngine` boots a new one.
    void ShutDown() { _engine.reset(); }

    void Step(int frames = 1);
    /// Steps the whole number of frames that is nearest to a span of time.
    void StepSeconds(float seconds);

    Platform::Sdl::HeadlessBackend& Backend() { return _backend; }
    /// Draws the scenes as they are now.
    const Platform::Engine::Bitmap& Draw();

    void WriteAsset(const std::string& file, std::string_view content);
    /// Makes the game's own assets appear in the asset folder.
    void UseGameAssets();

    Platform::Engine::SceneObject& Create(std::string name = "Object");
    /// Instantiates an object that is written as a template is.
    Platform::Engine::SceneObject& Build(std::string_view yaml, Platform::Engine::SceneObject* parent = nullptr);
    /// Writes a scene and steps until it is loaded.
    Platform::Engine::Scene& LoadScene(const std::string& name, std::string_view yaml);

    std::vector<std::string> TakeErrors();

    /// Change them before the first use of the engine.
    Platform::Engine::EngineSettings Settings;

protected:
    /// Shuts down while the members of a derived fixture still exist.
    void TearDown() override { ShutDown(); }
    /// The place to add modules.
    virtual void OnBoot(Platform::Engine::Engine&) {}

private:
    TemporaryFolder _assets;
    std::vector<std::string> _errors;
    Platform::Sdl::HeadlessBackend _backend;
    std::unique_ptr<Platform::Engine::Engine> _engine;
};

/// Matches a vector within a small distance.
testing::Matcher<Platform::Engine::Vector2> IsNear(Platform::Engine::Vector2 expected, float tolerance = 1e-3f);

} // namespace Testing

namespace Platform::Engine {

void PrintTo(const Vector2& vector, std::ostream* out);

} // namespace Platform::Engine
