#include "platform/engine/render/sprite_cache.h"

#include <chrono>
#include <functional>
#include <thread>

#include "platform/engine/render/sprite_library.h"
#include "platform/engine/render/sprite_source.h"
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

    static AtlasKey KeyOf(std::uint32_t subject) { return {.Kind = AtlasKey::Family::Sprite, .Subject = subject}; }

    /// Pictures in use past the whole budget, and one made ahead as subject 0; answers the last subject in use.
    std::uint32_t FillPastTheBudgetAndAddAhead() {
        std::uint32_t last = 0;
        while (Pages.Bytes() <= Atlas::Budget) Pages.Add(KeyOf(++last), Bitmap({1000, 1000}));
        Pages.AddFramed(KeyOf(0), Framed(Bitmap({1000, 1000})), {}, true);
        return last;
    }

    /// Frames of both the atlas and the cache, until `done` or `frames` have passed.
    void RunFrames(int frames, const std::function<bool()>& done, const std::function<void()>& eachFrame = {}) {
        for (int frame = 0; frame < frames && !done(); ++frame) {
            if (eachFrame) eachFrame();
            Pages.BeginFrame();
            Cache.BeginFrame(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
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

    RunFrames(2000, [&] { return Cache.Get(Gem, 4).Size.Width == 400; });
    EXPECT_EQ(Pages.PictureCount(), 2);
}

TEST_F(SpriteCacheTest, ASpriteThatWasNotWarmedStillShowsInItsFirstFrame) {
    EXPECT_EQ(Cache.Get(Gem, 0.01f).Size.Width, 100);
}

TEST_F(SpriteCacheTest, AStandInGoesWithItsTextureOnceThePictureItStoodInForIsThere) {
    EXPECT_EQ(Cache.Get(Gem, 4).Size.Width, 100);
    while (Cache.Get(Gem, 4).Size.Width != 400) {
        Cache.BeginFrame(1);
        std::this_thread::yield();
    }
    EXPECT_EQ(Pages.PictureCount(), 1);
    EXPECT_EQ(Pages.PageCount(), 1);
    // The smaller size is made again, and meanwhile the sharper one serves.
    EXPECT_EQ(Cache.Get(Gem, 1).Size.Width, 400);
    while (Cache.Get(Gem, 1).Size.Width != 100) {
        Cache.BeginFrame(1);
        std::this_thread::yield();
    }
    EXPECT_EQ(Pages.PictureCount(), 2);
}

TEST_F(SpriteCacheTest, OnlyTheSizeThatATweenComesToIsMade) {
    const auto levelOf = [&](int level) {
        return AtlasKey{
            .Kind = AtlasKey::Family::Sprite, .Level = static_cast<std::int16_t>(level), .Subject = Gem.Source().Id};
    };
    // It slams in from five times its size, a level a frame, and settles at twice its size.
    for (const float density : {5.0f, 4.0f, 2.8f}) {
        EXPECT_EQ(Cache.Get(Gem, density).Size.Width, 100) << density;
        Pages.BeginFrame();
        Cache.BeginFrame(1);
    }
    RunFrames(2000, [&] { return Cache.Get(Gem, 2).Size.Width == 200; });
    ASSERT_EQ(Cache.Get(Gem, 2).Size.Width, 200);
    // What might still have been ordered has had time to come.
    RunFrames(
        20, [] { return false; }, [&] { Cache.Get(Gem, 2); });
    for (const int passed : {5, 4, 3}) EXPECT_FALSE(Pages.Holds(levelOf(passed))) << passed;
    // The stand-in made in the first frame has gone with its texture.
    EXPECT_EQ(Pages.PictureCount(), 1);
    EXPECT_EQ(Pages.PageCount(), 1);
}

TEST_F(SpriteCacheTest, AWarmedPictureThatComesAfterAStandInOfItsOwnSizeTakesItsPlace) {
    Cache.Warm(Gem);
    Cache.BeginFrame(1);
    // Shown larger before what is warmed is there, the sprite's own size is made in the frame to stand in.
    EXPECT_EQ(Cache.Get(Gem, 4).Size.Width, 100);
    const std::size_t alone = Pages.Bytes();
    ASSERT_LT(alone, Atlas::PageBytes);

    RunFrames(2000, [&] { return Pages.Bytes() != alone; });
    EXPECT_TRUE(Pages.Holds(KeyOf(Gem.Source().Id)));
    EXPECT_EQ(Pages.Bytes(), Atlas::PageBytes) << "on a shared page, and the stand-in's texture gone";
}

TEST_F(SpriteCacheTest, ASpriteShownNeverLongEnoughForItsSizeKeepsOneStandInHoweverOftenItIsMadeAgain) {
    std::uint32_t last = 0;
    while (Pages.Bytes() <= Atlas::Budget) Pages.Add(KeyOf(++last), Bitmap({1000, 1000}));
    const auto useOthers = [&] {
        for (std::uint32_t other = 1; other <= last; ++other) Pages.Find(KeyOf(other));
    };
    // Shown a frame at a time, and out of use in between long enough for the atlas to let go of the stand-in.
    for (int shown = 0; shown < 4; ++shown) {
        ASSERT_EQ(Cache.Get(Gem, 4).Size.Width, 100);
        RunFrames(
            4 * Atlas::IdleFrames, [&] { return !Pages.Holds(KeyOf(Gem.Source().Id)); }, useOthers);
        ASSERT_FALSE(Pages.Holds(KeyOf(Gem.Source().Id)));
    }
    EXPECT_EQ(Cache.StandInCount(), 1);
}

TEST_F(SpriteCacheTest, OverItsBudgetTheAtlasDropsOnlyWhatIsOutOfUse) {
    Pages.Add(KeyOf(0), Bitmap({10, 10}));
    std::uint32_t last = 0;
    while (Pages.Bytes() <= Atlas::Budget) Pages.Add(KeyOf(++last), Bitmap({1000, 1000}));

    for (int frame = 0; frame < 2 * Atlas::IdleFrames; ++frame) {
        Pages.BeginFrame();
        ASSERT_NE(Pages.Find(KeyOf(0)), nullptr);
        ASSERT_NE(Pages.Find(KeyOf(1)), nullptr);
    }

    EXPECT_LE(Pages.Bytes(), Atlas::Budget);
    EXPECT_EQ(Pages.Find(KeyOf(2)), nullptr);
    EXPECT_NE(Pages.Find(KeyOf(last)), nullptr);
}

TEST_F(SpriteCacheTest, TheBudgetsFollowTheSquareOfTheDisplaysDensityDownToTwoPages) {
    struct Case {
        PixelSize Display;
        std::size_t Whole;
        std::size_t Shared;
    };
    constexpr std::size_t Megabyte = 1 << 20;
    for (const auto& [display, whole, shared] : {
             Case{{1080, 1920}, Atlas::Budget, Atlas::SharedBudget},
             Case{{2160, 3840}, Atlas::Budget, Atlas::SharedBudget},
             // A wide window letterboxes the screen: its height sets the density.
             Case{{1920, 960}, 8 * Megabyte, Atlas::SmallestBudget},
             Case{{810, 1440}, 18 * Megabyte, 15 * Megabyte + 3 * Megabyte / 4},
             Case{{0, 0}, Atlas::SmallestBudget, Atlas::SmallestBudget},
         }) {
        Backend().Resize(display);
        EXPECT_EQ(Pages.BudgetFor(Atlas::Budget), whole) << display.Width << " x " << display.Height;
        EXPECT_EQ(Pages.BudgetFor(Atlas::SharedBudget), shared) << display.Width << " x " << display.Height;
    }

    // On a display of half the screen's size, pictures out of use go past a quarter of the budget.
    Backend().Resize({540, 960});
    std::uint32_t last = 0;
    while (Pages.Bytes() <= Atlas::Budget / 2) Pages.Add(KeyOf(++last), Bitmap({1000, 1000}));
    for (int frame = 0; frame < 2 * Atlas::IdleFrames + 20; ++frame) Pages.BeginFrame();
    EXPECT_LE(Pages.Bytes(), Atlas::Budget / 4);
}

TEST_F(SpriteCacheTest, OverItsBudgetTheAtlasKeepsAPictureMadeAheadUntilItHasBeenUsed) {
    std::uint32_t last = FillPastTheBudgetAndAddAhead();

    for (int frame = 0; frame < 2 * Atlas::IdleFrames; ++frame) Pages.BeginFrame();
    EXPECT_LE(Pages.Bytes(), Atlas::Budget);
    ASSERT_NE(Pages.Find(KeyOf(0)), nullptr);

    // Once used, it falls out of use like any other.
    while (Pages.Bytes() <= Atlas::Budget) Pages.Add(KeyOf(++last), Bitmap({1000, 1000}));
    for (int frame = 0; frame < 2 * Atlas::IdleFrames; ++frame) {
        for (std::uint32_t other = 1; other <= last; ++other) Pages.Find(KeyOf(other));
        Pages.BeginFrame();
    }
    EXPECT_EQ(Pages.Find(KeyOf(0)), nullptr);
}

TEST_F(SpriteCacheTest, PastItsBudgetNothingIsMadeAheadUntilWhatFillsTheAtlasHasGone) {
    const AtlasKey gem = KeyOf(Gem.Source().Id);
    std::uint32_t last = 1000;
    while (Pages.Bytes() <= Atlas::Budget) Pages.Add(KeyOf(++last), Bitmap({1000, 1000}));
    const auto runFrames = [&](int frames, bool othersInUse) {
        for (int frame = 0; frame < frames && !Pages.Holds(gem); ++frame) {
            for (std::uint32_t other = 1001; othersInUse && other <= last; ++other) Pages.Find(KeyOf(other));
            Pages.BeginFrame();
            Cache.BeginFrame(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };

    Cache.Warm(Gem);
    runFrames(100, true);
    EXPECT_FALSE(Pages.Holds(gem));
    // Out of use, they go one page a frame; once the atlas is within its budget, the sprite is made.
    runFrames(2000, false);
    EXPECT_TRUE(Pages.Holds(gem));
}

TEST_F(SpriteCacheTest, OverItsBudgetAPictureMadeAheadThatIsNeverUsedGoesAfterTheLongestMatch) {
    std::uint32_t last = FillPastTheBudgetAndAddAhead();
    const auto runFramesUsingTheOthers = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            for (std::uint32_t other = 1; other <= last; ++other) Pages.Find(KeyOf(other));
            Pages.BeginFrame();
        }
    };

    runFramesUsingTheOthers(Atlas::LongestAwait);
    EXPECT_TRUE(Pages.Holds(KeyOf(0)));
    runFramesUsingTheOthers(2);
    EXPECT_FALSE(Pages.Holds(KeyOf(0)));
}

TEST_F(SpriteCacheTest, TheAtlasTellsWhatItsBytesHold) {
    constexpr std::size_t Framed100 = 102 * 102 * sizeof(Pixel);
    Pages.Add(KeyOf(1), Bitmap({100, 100}));
    for (int frame = 0; frame <= Atlas::IdleFrames; ++frame) Pages.BeginFrame();
    Pages.Add(KeyOf(2), Bitmap({100, 100}));
    Pages.AddFramed(KeyOf(3), Framed(Bitmap({100, 100})), {}, true);
    Pages.AddFramed(KeyOf(4), Framed(Bitmap({1000, 1000})), {}, true);

    const AtlasUse use = Pages.Use();
    EXPECT_EQ(use.Idle, Framed100);
    EXPECT_EQ(use.InUse, Framed100);
    EXPECT_EQ(use.Ahead, Framed100 + 1002 * 1002 * sizeof(Pixel));
    EXPECT_EQ(use.Leaving, 0u);
    EXPECT_EQ(use.InUse + use.Ahead + use.Idle + use.Leaving + use.Unfilled, Pages.Bytes());
}

TEST_F(SpriteCacheTest, PicturesOfMixedSizesFillTheRoomBesideAndBelowEachOtherAndTheNewestPageFirst) {
    // Below a large picture lies room that a shelf of its height kept empty: shelves took 40 of the small ones.
    Pages.Add(KeyOf(0), Bitmap({300, 300}));
    std::uint32_t last = 0;
    while (Pages.PageCount() == 1) Pages.Add(KeyOf(++last), Bitmap({140, 140}));
    EXPECT_GE(last - 1, 45u);

    // The first page has room left for a small one, but the pictures of one screen keep to one texture.
    const ITexture* newest = Pages.Find(KeyOf(last))->Texture;
    EXPECT_EQ(Pages.Add(KeyOf(++last), Bitmap({20, 20})).Texture, newest);
    EXPECT_EQ(Pages.PageCount(), 2);
}

TEST_F(SpriteCacheTest, AGreyCopyGoesOnItsColoursPageOrHasThemMadeAgainBesideIt) {
    const auto greyOf = [](AtlasKey key) {
        key.Kind = AtlasKey::Family::GreySprite;
        return key;
    };
    const ITexture* first = Pages.Add(KeyOf(0), Bitmap({140, 140})).Texture;
    std::uint32_t last = 0;
    while (Pages.PageCount() == 1) Pages.Add(KeyOf(++last), Bitmap({140, 140}));
    // The newest page takes what comes, but a grey copy goes beside its colours while their page has room.
    const AtlasRegion& grey = Pages.Add(greyOf(KeyOf(0)), Bitmap({20, 20}));
    EXPECT_EQ(grey.Texture, first);

    // The first page has no room for another of its size: the grey copy goes on the newest, and its colours, which
    // still serve, are made again beside it.
    const AtlasKey full = KeyOf(1);
    const ITexture* newest = Pages.Find(KeyOf(last))->Texture;
    EXPECT_EQ(Pages.Add(greyOf(full), Bitmap({140, 140})).Texture, newest);
    ASSERT_NE(Pages.Find(full), nullptr);
    EXPECT_EQ(Pages.Find(full)->Texture, first);
    EXPECT_FALSE(Pages.Holds(full));
    // Beside the grey even once a newer page is open.
    while (Pages.PageCount() == 2) Pages.Add(KeyOf(++last), Bitmap({300, 300}));
    EXPECT_EQ(Pages.Add(full, Bitmap({20, 20})).Texture, newest);
    EXPECT_TRUE(Pages.Holds(full));
}

TEST_F(SpriteCacheTest, APageThatAFrameDrawsFromStaysThroughTheFrameWhateverMovesOffIt) {
    const AtlasKey colours = KeyOf(0);
    AtlasKey grey = colours;
    grey.Kind = AtlasKey::Family::GreySprite;
    Pages.Add(colours, Bitmap({140, 140}));
    std::uint32_t last = 0;
    while (Pages.PageCount() == 1) Pages.Add(KeyOf(++last), Bitmap({140, 140}));
    while (Pages.Bytes() + Atlas::PageBytes <= Atlas::Budget) Pages.Add(KeyOf(++last), Bitmap({1000, 1000}));
    for (int frame = 0; frame <= Atlas::IdleFrames; ++frame) Pages.BeginFrame();

    // The frame draws the colours from the first page; their grey copy has them made again on the second, as a
    // headless display does at once, and the first page is left with pictures out of use only.
    ASSERT_NE(Pages.Find(colours), nullptr);
    Pages.Add(grey, Bitmap({140, 140}));
    ASSERT_FALSE(Pages.Holds(colours));
    Pages.Add(colours, Bitmap({140, 140}));
    Pages.Add(KeyOf(++last), Bitmap({1000, 1000}));
    EXPECT_NE(Pages.Find(KeyOf(1)), nullptr);
}

TEST_F(SpriteCacheTest, ATallPictureThatNoPageHasRoomForOpensAPageThatTheNextPicturesShare) {
    for (std::uint32_t strip = 0; strip < 8; ++strip) Pages.Add(KeyOf(strip), Bitmap({1000, 120}));
    ASSERT_EQ(Pages.PageCount(), 1);

    // Too high for the rows left: a new page, and the room beside the tall one does not stay empty.
    const AtlasRegion& tall = Pages.Add(KeyOf(8), Bitmap({200, 400}));
    EXPECT_EQ(Pages.PageCount(), 2);
    EXPECT_EQ(Pages.Bytes(), 2 * Atlas::PageBytes);
    EXPECT_FLOAT_EQ(tall.Part.Width, 200.f / Atlas::PageSide);
    for (std::uint32_t small = 9; small < 30; ++small) {
        EXPECT_EQ(Pages.Add(KeyOf(small), Bitmap({150, 150})).Texture, tall.Texture);
    }
    EXPECT_EQ(Pages.PageCount(), 2);
}

TEST_F(SpriteCacheTest, APictureInUseTakesThePlaceOfOnesOutOfUseThenOfOnesMadeAheadWhichAreWarmedAgainLater) {
    const AtlasKey gem = KeyOf(Gem.Source().Id);
    Cache.Warm(Gem);
    RunFrames(500, [&] { return Pages.Holds(gem); });
    ASSERT_TRUE(Pages.Holds(gem));
    Pages.Add(KeyOf(900), Bitmap({1000, 1000}));
    for (int frame = 0; frame <= Atlas::IdleFrames; ++frame) Pages.BeginFrame();

    // The picture out of use goes first, and the one made ahead only once the budget still has no room.
    std::uint32_t last = 1000;
    for (int added = 0; added < 20 && Pages.Holds(KeyOf(900)); ++added) Pages.Add(KeyOf(++last), Bitmap({1000, 1000}));
    ASSERT_FALSE(Pages.Holds(KeyOf(900)));
    EXPECT_TRUE(Pages.Holds(gem));
    EXPECT_LE(Pages.Bytes(), Pages.BudgetFor(Atlas::Budget));
    for (int added = 0; added < 20 && Pages.Holds(gem); ++added) Pages.Add(KeyOf(++last), Bitmap({1000, 1000}));
    ASSERT_FALSE(Pages.Holds(gem));
    EXPECT_LE(Pages.Bytes(), Pages.BudgetFor(Atlas::Budget));

    // While the others are in use the gem waits; once they are out of use it is made ahead again.
    const auto useOthers = [&] {
        for (std::uint32_t other = 1001; other <= last; ++other) Pages.Find(KeyOf(other));
    };
    RunFrames(
        3 * Atlas::IdleFrames, [] { return false; }, useOthers);
    EXPECT_FALSE(Pages.Holds(gem));
    RunFrames(2000, [&] { return Pages.Holds(gem); });
    EXPECT_TRUE(Pages.Holds(gem));
}

TEST_F(SpriteCacheTest, PastItsBudgetTheScreenThatHasJustGoneMakesRoomBeforeWhatIsMadeAheadAndWhatIsShownNever) {
    constexpr std::size_t Framed1000 = 1002 * 1002 * sizeof(Pixel);
    std::uint32_t last = 10'000;
    const auto fillTo = [&](std::size_t bytes) {
        std::vector<AtlasKey> added;
        for (; Pages.Bytes() + Framed1000 <= bytes; added.push_back(KeyOf(last))) {
            Pages.Add(KeyOf(++last), Bitmap({1000, 1000}));
        }
        return added;
    };
    const auto showAndAdd = [&](const std::vector<AtlasKey>& shown, int pictures) {
        for (int added = 0; added < pictures; ++added) {
            Pages.BeginFrame();
            for (const AtlasKey key : shown) ASSERT_NE(Pages.Find(key), nullptr);
            Pages.Add(KeyOf(++last), Bitmap({1000, 1000}));
        }
    };
    // What the last screen showed, then what this one shows, and a picture made ahead, up to the budget.
    const std::vector<AtlasKey> gone = fillTo(Atlas::Budget / 2);
    for (int frame = 0; frame < Atlas::ShownFrames; ++frame) Pages.BeginFrame();
    std::vector<AtlasKey> shown = fillTo(Atlas::Budget - Framed1000);
    Pages.AddFramed(KeyOf(0), Framed(Bitmap({1000, 1000})), {}, true);

    showAndAdd(shown, static_cast<int>(gone.size()));
    for (const AtlasKey key : gone) EXPECT_FALSE(Pages.Holds(key));
    EXPECT_TRUE(Pages.Holds(KeyOf(0)));
    EXPECT_LE(Pages.Bytes(), Atlas::Budget);

    for (std::uint32_t added = last - static_cast<std::uint32_t>(gone.size()) + 1; added <= last; ++added) {
        shown.push_back(KeyOf(added));
    }
    showAndAdd(shown, 2);
    EXPECT_FALSE(Pages.Holds(KeyOf(0)));
    for (const AtlasKey key : shown) EXPECT_TRUE(Pages.Holds(key));
}

TEST_F(SpriteCacheTest, APictureMadeAheadTakesThePlaceOfNoOtherSuch) {
    std::uint32_t last = 10'000;
    while (Pages.Bytes() + Atlas::PageBytes <= Atlas::Budget) Pages.Add(KeyOf(++last), Bitmap({1000, 1000}));
    Pages.AddFramed(KeyOf(1), Framed(Bitmap({1000, 1000})), {}, true);
    Pages.AddFramed(KeyOf(2), Framed(Bitmap({1000, 1000})), {}, true);
    EXPECT_TRUE(Pages.Holds(KeyOf(1)));
    EXPECT_TRUE(Pages.Holds(KeyOf(2)));

    // One in use does.
    Pages.Add(KeyOf(++last), Bitmap({1000, 1000}));
    EXPECT_FALSE(Pages.Holds(KeyOf(1)) && Pages.Holds(KeyOf(2)));
}

TEST_F(SpriteCacheTest, WhatIsMadeAheadTakesOnlyTheRoomThatTheBudgetLeaves) {
    // Each on a texture of its own, so that the bytes are exact.
    WriteAsset("sprites/cloud.svg", R"(<svg width="400" height="400"></svg>)");
    WriteAsset("sprites/storm.svg", R"(<svg width="400" height="400"></svg>)");
    const AtlasKey cloud = KeyOf(GetEngine().Get<SpriteLibrary>().Get("cloud").Source().Id);
    const AtlasKey storm = KeyOf(GetEngine().Get<SpriteLibrary>().Get("storm").Source().Id);
    constexpr std::size_t Framed400 = 402 * 402 * sizeof(Pixel);
    constexpr std::size_t Row = 1002 * sizeof(Pixel);
    // In use, leaving a page and one and a half of those below the budget.
    const std::size_t budget = Pages.BudgetFor(Atlas::Budget);
    const std::size_t room = Atlas::PageBytes + Framed400 * 3 / 2;
    // Subjects apart from the sprites' own.
    std::uint32_t last = 10'000;
    while (Pages.Bytes() + 1002 * Row + room + (1 << 20) <= budget) Pages.Add(KeyOf(++last), Bitmap({1000, 1000}));
    Pages.Add(KeyOf(++last), Bitmap({1000, static_cast<int>((budget - Pages.Bytes() - room) / Row) - 2}));
    const auto useOthers = [&] {
        for (std::uint32_t other = 10'001; other <= last; ++other) Pages.Find(KeyOf(other));
    };
    const auto holdsBoth = [&] { return Pages.Holds(cloud) && Pages.Holds(storm); };

    Cache.Warm(GetEngine().Get<SpriteLibrary>().Get("cloud"));
    Cache.Warm(GetEngine().Get<SpriteLibrary>().Get("storm"));
    RunFrames(300, holdsBoth, useOthers);
    EXPECT_NE(Pages.Holds(cloud), Pages.Holds(storm));
    EXPECT_LE(Pages.Bytes(), budget);
    // Out of use, the others give the second its room.
    RunFrames(2000, holdsBoth);
    EXPECT_TRUE(holdsBoth());
}

/// Shared pages past their budget, each with one picture in use: the first of them is the one let go of.
class SharedPagesTest : public SpriteCacheTest {
protected:
    /// The pictures in use, one on each page.
    std::vector<AtlasKey> FillPastTheBudget(std::uint32_t firstSubject) {
        std::vector<AtlasKey> used;
        for (std::uint32_t subject = firstSubject; Pages.Bytes() <= Atlas::SharedBudget; ++subject) {
            const std::size_t pages = Pages.PageCount();
            Pages.Add(KeyOf(subject), Bitmap({300, 300}));
            if (Pages.PageCount() > pages) used.push_back(KeyOf(subject));
        }
        return used;
    }

    void RunFramesUsing(const std::vector<AtlasKey>& used, const std::function<void()>& alsoEachFrame = {}) {
        for (int frame = 0; frame < 2 * Atlas::IdleFrames; ++frame) {
            Pages.BeginFrame();
            for (const AtlasKey key : used) ASSERT_NE(Pages.Find(key), nullptr);
            if (alsoEachFrame) alsoEachFrame();
        }
    }
};

TEST_F(SharedPagesTest, WhatIsStillUsedOnAPageLetGoOfServesUntilItHasBeenMadeAgain) {
    const std::vector<AtlasKey> used = FillPastTheBudget(0);
    RunFramesUsing(used);
    const AtlasRegion* leaving = Pages.Find(used.front());
    ASSERT_TRUE(leaving->IsLeaving);
    EXPECT_FALSE(Pages.Holds(used.front()));
    EXPECT_EQ(Pages.Find(KeyOf(used.front().Subject + 1)), nullptr) << "what was out of use on it goes at once";
    for (std::size_t other = 1; other < used.size(); ++other) EXPECT_TRUE(Pages.Holds(used[other]));
    const std::size_t pages = Pages.PageCount();

    // Made again, it lies elsewhere, where the region found before now points; then the page goes.
    const AtlasRegion& remade = Pages.Add(used.front(), Bitmap({300, 300}));
    EXPECT_EQ(&remade, leaving);
    EXPECT_FALSE(remade.IsLeaving);
    Pages.BeginFrame();
    EXPECT_LT(Pages.PageCount(), pages + 1);
    EXPECT_LE(Pages.Bytes(), Atlas::SharedBudget + Atlas::PageBytes);
}

TEST_F(SharedPagesTest, APageLetGoOfGoesInTheEndEvenWithAPictureThatIsNeverMadeAgain) {
    const std::vector<AtlasKey> used = FillPastTheBudget(0);
    RunFramesUsing(used);
    ASSERT_TRUE(Pages.Find(used.front())->IsLeaving);

    for (int frame = 0; frame <= Atlas::LongestLeave && Pages.Find(used.front()); ++frame) Pages.BeginFrame();
    EXPECT_EQ(Pages.Find(used.front()), nullptr);
    EXPECT_LE(Pages.Bytes(), Atlas::SharedBudget);
}

TEST_F(SharedPagesTest, WhileOnePageIsLeavingOneWithNothingInUseStillGoes) {
    const std::vector<AtlasKey> used = FillPastTheBudget(0);
    RunFramesUsing(used);
    ASSERT_TRUE(Pages.Find(used.front())->IsLeaving);

    // A page of pictures out of use.
    const std::size_t pages = Pages.PageCount();
    std::uint32_t subject = 20'000;
    while (Pages.PageCount() == pages) Pages.Add(KeyOf(++subject), Bitmap({300, 300}));
    for (int more = 0; more < 8; ++more) Pages.Add(KeyOf(++subject), Bitmap({300, 300}));
    RunFramesUsing(used);
    EXPECT_EQ(Pages.Find(KeyOf(subject)), nullptr);
    EXPECT_TRUE(Pages.Find(used.front())->IsLeaving);
}

TEST_F(SharedPagesTest, TheCacheMakesAgainASpriteInUseOnAPageLetGoOf) {
    Cache.BeginFrame(1);
    Cache.Get(Gem, 1);
    const std::vector<AtlasKey> used = FillPastTheBudget(1000);
    bool wasLeaving = false;
    const auto showGem = [&] {
        Cache.BeginFrame(1);
        const AtlasRegion& gem = Cache.Get(Gem, 1);
        wasLeaving = wasLeaving || gem.IsLeaving;
        EXPECT_EQ(gem.Size.Width, 100);
    };
    RunFramesUsing(used, showGem);
    ASSERT_TRUE(wasLeaving) << "the gem's page is the first";

    // Made again on the second thread, it leaves its page empty.
    for (int frame = 0; frame < 500 && Cache.Get(Gem, 1).IsLeaving; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Pages.BeginFrame();
        showGem();
    }
    RunFramesUsing(used, showGem);
    EXPECT_LE(Pages.Bytes(), Atlas::SharedBudget);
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
    bool Draws(FontWeight weight, char32_t character) override { return _real.Draws(weight, character); }
    GlyphBitmap RasterizeGlyph(FontWeight weight, char32_t character, int fontSize, int outline) override {
        return _real.RasterizeGlyph(weight, character, fontSize, outline);
    }
    float Advance(FontWeight weight, char32_t character) override { return _real.Advance(weight, character); }
    float Kerning(FontWeight weight, char32_t left, char32_t right) override {
        return _real.Kerning(weight, left, right);
    }
    void Shape(FontWeight weight, std::u32string_view line, std::vector<ShapedGlyph>& glyphs) override {
        _real.Shape(weight, line, glyphs);
    }
    GlyphBitmap RasterizeShapedGlyph(std::uint16_t face, std::uint16_t id, int fontSize, int outline) override {
        return _real.RasterizeShapedGlyph(face, id, fontSize, outline);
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
