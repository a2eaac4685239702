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
    SpriteCache Cache{Pages, Backend().Rasterizer(), true, GetEngine().Log()};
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

TEST_F(SpriteCacheTest, OverItsBudgetTheAtlasKeepsAPictureMadeAheadUntilItHasBeenUsed) {
    const auto key = [](std::uint32_t subject) {
        return AtlasKey{.Kind = AtlasKey::Family::Sprite, .Subject = subject};
    };
    Pages.AddFramed(key(0), Framed(Bitmap({1000, 1000})), {}, true);
    std::uint32_t last = 0;
    while (Pages.Bytes() <= Atlas::Budget) Pages.Add(key(++last), Bitmap({1000, 1000}));

    for (int frame = 0; frame < 2 * Atlas::IdleFrames; ++frame) Pages.BeginFrame();
    EXPECT_LE(Pages.Bytes(), Atlas::Budget);
    ASSERT_NE(Pages.Find(key(0)), nullptr);

    // Once used, it falls out of use like any other.
    while (Pages.Bytes() <= Atlas::Budget) Pages.Add(key(++last), Bitmap({1000, 1000}));
    for (int frame = 0; frame < 2 * Atlas::IdleFrames; ++frame) {
        for (std::uint32_t other = 1; other <= last; ++other) Pages.Find(key(other));
        Pages.BeginFrame();
    }
    EXPECT_EQ(Pages.Find(key(0)), nullptr);
}

TEST_F(SpriteCacheTest, ALargeDrawingIsNeverMadeDenserThanTheWindowAndSoftArtAtItsShare) {
    WriteAsset("sprites/ground.svg", R"(<svg width="1000" height="1000"></svg>)");
    WriteAsset("sprites/glow.svg", R"(<svg width="1000" height="1000" data-detail="0.25"></svg>)");
    SpriteCache cache{Pages, Backend().Rasterizer(), false, GetEngine().Log()};
    struct Case {
        const char* Sprite;
        float Screen;
        float Shown;
        int Width;
    };
    const Case cases[] = {
        {"ground", 0.9f, 0.9f, 900}, {"ground", 1, 1, 1000},    {"ground", 0.9f, 0.6f, 707},
        {"ground", 0.5f, 0.5f, 500}, {"glow", 0.9f, 0.9f, 250}, {"gem", 0.9f, 0.9f, 100},
    };
    for (const auto& [name, screen, shown, width] : cases) {
        cache.BeginFrame(screen);
        EXPECT_EQ(cache.Get(GetEngine().Get<SpriteLibrary>().Get(name), shown).Size.Width, width)
            << name << " on a screen of density " << screen;
    }
}

/// Draws a drawing only at its own size.
class SmallRasterizer final : public IRasterizer {
public:
    explicit SmallRasterizer(IRasterizer& real) : _real(real) {}

    Bitmap RasterizeSvg(std::string_view document, Framing framing) const override {
        Bitmap picture = _real.RasterizeSvg(document, framing);
        if (picture.Size().Width > 102) throw std::runtime_error("out of memory");
        return picture;
    }
    Bitmap DecodeImage(std::string_view bytes) const override { return _real.DecodeImage(bytes); }
    std::string EncodePng(const Bitmap& picture) const override { return _real.EncodePng(picture); }
    GlyphBitmap RasterizeGlyph(FontWeight weight, char32_t character, int fontSize, int outline) override {
        return _real.RasterizeGlyph(weight, character, fontSize, outline);
    }
    float Advance(FontWeight weight, char32_t character) override { return _real.Advance(weight, character); }
    float Kerning(FontWeight weight, char32_t left, char32_t right) override {
        return _real.Kerning(weight, left, right);
    }

private:
    IRasterizer& _real;
};

TEST_F(SpriteCacheTest, ASizeThatCannotBeMadeIsLoggedOnceAndTheStandInStays) {
    const SmallRasterizer rasterizer(Backend().Rasterizer());
    SpriteCache cache{Pages, rasterizer, true, GetEngine().Log()};
    EXPECT_EQ(cache.Get(Gem, 4).Size.Width, 100);
    std::vector<std::string> errors;
    while (errors.empty()) {
        cache.BeginFrame(1);
        EXPECT_EQ(cache.Get(Gem, 4).Size.Width, 100);
        errors = TakeErrors();
        std::this_thread::yield();
    }
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("gem could not be made larger: out of memory")));
    for (int frame = 0; frame < 3; ++frame) {
        cache.Get(Gem, 4);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        cache.BeginFrame(1);
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace
} // namespace Platform::Engine
