/*
 * Checks where the engine meets its machine: clipboard, links and events, saved frames, signals
 * that end the main loop, and sound without a device. Most of it runs on the fixture's headless
 * backend, while the signal test builds real window backends on SDL's dummy drivers.
 */
#include <csignal>

#include "platform/core/file.h"
#include "platform/engine/backend/backend_link.h"
#include "platform/engine/backend/main_loop.h"
#include "platform/engine/device/device.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/silent_audio.h"
#include "platform/sdl/window_backend.h"
#include "tests/support/engine/engine_fixture.h"

namespace Platform::Sdl {
namespace {

using namespace Engine;
using BackendTest = Testing::EngineFixture;

TEST_F(BackendTest, TheEngineAndItsMachineHearEachOther) {
    GetEngine().GetDevice().CopyToClipboard("id");
    GetEngine().GetDevice().OpenUrl("https://example.com");
    Backend().Send(BackgroundEvent{true});
    Backend().Send(QuitEvent{});

    // A single step carries the engine's requests out and the backend's events in.
    Step();

    EXPECT_EQ(Backend().Clipboard(), "id");
    EXPECT_THAT(Backend().OpenedUrls(), testing::ElementsAre("https://example.com"));
    EXPECT_TRUE(GetEngine().IsInBackground());
    EXPECT_TRUE(GetEngine().IsQuitting());
}

TEST_F(BackendTest, AHeadlessFrameIsSavedAsAPng) {
    const Testing::TemporaryFolder folder;
    // Nothing has been drawn yet, so there is no frame to save.
    EXPECT_THROW(Backend().SavePng(folder.Path() / "early.png"), std::logic_error);
    UseGameAssets();
    Backend().Resize({90, 160});
    Build("sprite: brand/logo");
    const Bitmap& frame = Draw();

    Backend().SavePng(folder.Path() / "frame.png");

    const Bitmap saved = Backend().Rasterizer().DecodeImage(ReadFile(folder.Path() / "frame.png"));
    EXPECT_TRUE(std::ranges::equal(saved.Pixels(), frame.Pixels()));
    // A blank picture would also equal itself, so the middle of the 90 by 160 frame must differ
    // from its corner.
    EXPECT_NE(saved.At(45, 80), saved.At(0, 0));
}

TEST_F(BackendTest, ASignalEndsTheLoopOfAWindowInOrder) {
    // Set before any window is made, so that the test needs neither a screen nor a sound card.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // An ignored SIGINT would never end the loop, so this shows that it is handled even when the
    // process started out ignoring it.
    std::signal(SIGINT, SIG_IGN);
    for (const int signal : {SIGINT, SIGTERM}) {
        WindowBackend window("Test");
        Platform::Engine::Engine engine(Settings);
        auto& link = engine.Add<BackendLink>(engine, window);
        engine.EachFrame(Phase::Layout, link, [&] {
            if (engine.Time().Frame() == 1) std::raise(signal);
        });

        RunInRealTime(engine);

        // The signal is raised during frame 1. That frame is finished and the loop then returns,
        // with the counter at 2.
        EXPECT_EQ(engine.Time().Frame(), 2);
    }
}

TEST(SilentAudio, InPlaceOfAMissingDeviceItRemembersNothing) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const std::unique_ptr<IAudioOutput> output = OpenAudio();
    // Restored only after OpenAudio has read it, so that later tests do not inherit the broken
    // driver.
    unsetenv("SDL_AUDIODRIVER");
    auto* silence = dynamic_cast<SilentAudio*>(output.get());
    ASSERT_NE(silence, nullptr);
    // A record of every call would grow for as long as the game runs, and a hundred voices would
    // make it show.
    for (std::uint64_t number = 0; number < 100; ++number) {
        const Voice voice{number};
        silence->Play(voice, "tap.ogg", 1, false);
        silence->SetGain(voice, 0.5f);
        silence->Stop(voice);
    }
    EXPECT_TRUE(silence->History().empty());
}

} // namespace
} // namespace Platform::Sdl
