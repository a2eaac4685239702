/*
 * Asks a glyph cache for one letter at changing font sizes and counts the pictures that reach the
 * atlas, to pin down when a glyph is drawn anew and when an existing size is lent instead. The
 * last constructor argument tells the cache whether the display is live: if so, new sizes wait for
 * BeginFrame, otherwise they are made within Get.
 */
#include "platform/engine/text/glyph_cache.h"

#include "tests/support/engine/engine_fixture.h"

namespace Platform::Engine {
namespace {

class GlyphCacheTest : public Testing::EngineFixture {
protected:
    GlyphCache::Glyph Get(GlyphCache& cache, float fontSize) {
        return cache.Get(FontWeight::Heavy, U'A', fontSize, 0.1f);
    }

    // Lives in the fixture, so it outlasts the caches that the tests create on it as locals.
    Atlas Pages{Backend().Display()};
};

TEST_F(GlyphCacheTest, OnALiveDisplayANearSizeStandsInUntilTheSizeHasSettledAndTheNextFrameMakesIt) {
    GlyphCache cache(Pages, Backend().Rasterizer(), true);
    // Made at once even on a live display, since there is no other size yet that could stand in.
    const GlyphCache::Glyph small = Get(cache, 100);
    const int smallWidth = small.Region.Size.Width;
    const Rect smallArea = small.Area;
    ASSERT_EQ(Pages.PictureCount(), 1);

    const GlyphCache::Glyph standIn = Get(cache, 140);
    EXPECT_EQ(standIn.Region.Size.Width, smallWidth);
    // The request above and those in this loop add up to Settling::Frames. The BeginFrame after
    // the loop is therefore the first to find the size settled.
    for (int frame = 1; frame < Settling::Frames; ++frame) {
        cache.BeginFrame();
        EXPECT_EQ(Get(cache, 140).Region.Size.Width, smallWidth);
    }
    EXPECT_EQ(Pages.PictureCount(), 1);

    cache.BeginFrame();
    const GlyphCache::Glyph large = Get(cache, 140);
    EXPECT_EQ(Pages.PictureCount(), 2);
    EXPECT_GT(large.Region.Size.Width, smallWidth);
    // In font sizes a glyph covers the same place at every size.
    for (const Rect& area : {standIn.Area, large.Area}) {
        EXPECT_NEAR(area.Width, smallArea.Width, 0.05f);
        EXPECT_NEAR(area.Height, smallArea.Height, 0.05f);
    }
}

TEST_F(GlyphCacheTest, OnlyTheSizeThatAGrowingTextComesToIsMade) {
    GlyphCache cache(Pages, Backend().Rasterizer(), true);
    const int smallWidth = Get(cache, 100).Region.Size.Width;
    // A level a frame, as a banner swells; then it stays.
    for (const float size : {140.f, 200.f}) {
        Get(cache, size);
        cache.BeginFrame();
    }
    for (int frame = 0; frame <= Settling::Frames; ++frame) {
        Get(cache, 280);
        cache.BeginFrame();
    }
    EXPECT_GT(Get(cache, 280).Region.Size.Width, 2 * smallWidth);
    // Further frames must not make the sizes that were passed over: the two pictures are those for
    // 100 and 280.
    for (int frame = 0; frame < 5; ++frame) cache.BeginFrame();
    EXPECT_EQ(Pages.PictureCount(), 2);
}

TEST_F(GlyphCacheTest, OtherwiseEverySizeIsMadeAtOnce) {
    GlyphCache cache(Pages, Backend().Rasterizer(), false);
    const int smallWidth = Get(cache, 100).Region.Size.Width;
    EXPECT_GT(Get(cache, 140).Region.Size.Width, smallWidth);
    EXPECT_EQ(Pages.PictureCount(), 2);
}

TEST_F(GlyphCacheTest, WarmedCharactersAreMadeOneAFrameAtEachLevelOfTheirRangeAfterThoseOnScreen) {
    GlyphCache cache(Pages, Backend().Rasterizer(), true);
    const int smallWidth = Get(cache, 100).Region.Size.Width;
    cache.Warm(FontWeight::Heavy, U"12", 100, 140, 0.1f);
    Get(cache, 140);
    // Neither warming nor asking for 140 draws anything before the next frame.
    ASSERT_EQ(Pages.PictureCount(), 1);

    // Each figure at the two levels that 100 to 140 take, where 100 already has an A; the size on screen goes before
    // what is left of them once it has settled.
    for (int frame = 1; frame < Settling::Frames; ++frame) {
        cache.BeginFrame();
        EXPECT_EQ(Get(cache, 140).Region.Size.Width, smallWidth);
    }
    const std::size_t warmed = Pages.PictureCount();
    // The first A and four warmed pictures would make five. Fewer means that some are still
    // waiting, without which the next check could not show that the settled A goes before them.
    ASSERT_LT(warmed, 5);
    cache.BeginFrame();
    EXPECT_GT(Get(cache, 140).Region.Size.Width, smallWidth);
    EXPECT_EQ(Pages.PictureCount(), warmed + 1);
    // At most four warmed pictures were left, so four frames are enough. The total is two figures
    // at two levels plus the A at two sizes, six in all.
    for (int frame = 0; frame < 4; ++frame) cache.BeginFrame();
    EXPECT_EQ(Pages.PictureCount(), 6);

    const std::size_t made = Pages.PictureCount();
    // Warming the same range again finds its pictures present and queues nothing.
    cache.Warm(FontWeight::Heavy, U"12", 100, 140, 0.1f);
    cache.Get(FontWeight::Heavy, U'2', 140, 0.1f);
    cache.BeginFrame();
    EXPECT_EQ(Pages.PictureCount(), made);
}

TEST_F(GlyphCacheTest, WithoutALiveDisplayNothingIsWarmed) {
    GlyphCache cache(Pages, Backend().Rasterizer(), false);
    cache.Warm(FontWeight::Heavy, U"0123456789", 20, 200, 0.1f);
    cache.BeginFrame();
    EXPECT_EQ(Pages.PictureCount(), 0);
}

} // namespace
} // namespace Platform::Engine
