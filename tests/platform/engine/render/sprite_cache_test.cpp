#include "platform/engine/render/sprite_cache.h"

#include <thread>

#include "platform/engine/render/sprite_library.h"
#include "tests/support/engine/engine_fixture.h"

namespace Platform::Engine {
namespace {

/// The cache as a window has it.
class SpriteCacheTest : public Testing::EngineFixture {
protected:
    SpriteCacheTest() {
        WriteAsset("sprites/gem.svg", R"(<svg width="100" height="100"></svg>)");
        Gem = GetEngine().Get<SpriteLibrary>().Get("gem");
    }

    void RunFramesUntilThereAre(std::size_t pictures) {
        while (Pages.PictureCount() < pictures) {
            Cache.BeginFrame(1);
            std::this_thread::yield();
        }
    }

    Sprite Gem;
    Atlas Pages{Backend().Display()};
    SpriteCache Cache{Pages, Backend().Rasterizer(), true};
};

TEST_F(SpriteCacheTest, AWarmedSpriteIsReadyAndStandsInWhileALargerOneIsMade) {
    Cache.Warm(Gem);
    RunFramesUntilThereAre(1);
    EXPECT_EQ(Cache.Get(Gem, 1).Size.Width, 100);
    EXPECT_EQ(Cache.Get(Gem, 4).Size.Width, 100);
    EXPECT_EQ(Pages.PictureCount(), 1);

    RunFramesUntilThereAre(2);
    EXPECT_EQ(Cache.Get(Gem, 4).Size.Width, 400);
}

TEST_F(SpriteCacheTest, ASpriteThatWasNotWarmedStillShowsInItsFirstFrame) {
    EXPECT_EQ(Cache.Get(Gem, 0.01f).Size.Width, 100);
}

TEST_F(SpriteCacheTest, OverItsBudgetTheAtlasDropsOnlyWhatIsOutOfUse) {
    const auto key = [](std::uint32_t subject) {
        return AtlasKey{.Kind = AtlasKey::Family::Sprite, .Subject = subject};
    };
    Pages.Add(key(0), Bitmap({10, 10}));
    std::uint32_t last = 0;
    while (Pages.Bytes() <= Atlas::Budget) Pages.Add(key(++last), Bitmap({1000, 1000}));

    for (int frame = 0; frame < 2 * Atlas::IdleFrames; ++frame) {
        Pages.BeginFrame();
        ASSERT_NE(Pages.Find(key(0)), nullptr);
        ASSERT_NE(Pages.Find(key(1)), nullptr);
    }

    EXPECT_LE(Pages.Bytes(), Atlas::Budget);
    EXPECT_EQ(Pages.Find(key(2)), nullptr);
    EXPECT_NE(Pages.Find(key(last)), nullptr);
}

} // namespace
} // namespace Platform::Engine
