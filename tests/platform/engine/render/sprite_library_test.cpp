/*
 * Writes small SVG drawings and a palette file as assets, then has the engine's SpriteLibrary load
 * them, draw them to bitmaps and carry them through PNG bytes and back. Good drawings are judged
 * by their pixels, bad ones by an error that tells where the fault lies. The last test turns to
 * the game's own assets and loads each name the library lists.
 */
#include "platform/engine/render/sprite_library.h"

#include "tests/support/engine/engine_fixture.h"

namespace Platform::Engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SpriteLibraryTest : public Testing::EngineFixture {
protected:
    SpriteLibrary& Sprites() { return GetEngine().Get<SpriteLibrary>(); }
};

TEST_F(SpriteLibraryTest, APaletteReplacesEachKeyShadeOnce) {
    // The new shade of a is the key shade of b. Replacing one shade after the other would take red
    // to green and then on to blue, while a single pass gives green for a and blue for b.
    WriteAsset("sprites/palettes.yaml", "{key: {a: '#ff0000', b: '#00ff00'}, swapped: {a: '#00ff00', b: '#0000ff'}}");
    // The view box of 30 by 10 falls on 3 by 1 pixels, so each rectangle fills just one. The first
    // fill is in capitals though the key is not, and the last is in no palette and has to come
    // through unchanged.
    WriteAsset("sprites/bars.svg", R"(<svg width="3" height="1" viewBox="0 0 30 10">
        <rect width="10" height="10" fill="#FF0000"/><rect x="10" width="10" height="10" fill="#00ff00"/>
        <rect x="20" width="10" height="10" fill="#102030"/></svg>)");

    const Bitmap bars = Sprites().ToBitmap(Sprites().Get("bars@swapped"));

    EXPECT_THAT(bars.Pixels(),
                testing::ElementsAre(Pixel{0, 255, 0, 255}, Pixel{0, 0, 255, 255}, Pixel{16, 32, 48, 255}));
    EXPECT_THAT([&] { Sprites().Get("bars@mauve"); }, ThrowsMessage<std::runtime_error>(HasSubstr("mauve")));
}

TEST_F(SpriteLibraryTest, ABrokenSpriteFailsAtLoadWithItsFileAndPath) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "no <svg>"},
        {R"(<svg width="9" height="9"><rect wid)", "not closed"},
        {R"(<svg width="9 height=9></svg>)", "malformed"},
        {R"(<svg width="9"></svg>)", "height"},
        {R"(<svg width="100%" height="9"></svg>)", "width"},
        {R"(<svg width="0" height="9"></svg>)", "above 0"},
        {R"(<svg width="9" height="9" data-slice="5 0 5 0"></svg>)", "data-slice"},
        {R"(<svg width="9" height="9" data-pivot="1"></svg>)", "data-pivot"},
        {R"(<svg width="9" height="9" data-detail="0"></svg>)", "data-detail"},
        {R"(<svg width="9" height="9" data-detail="1.5"></svg>)", "data-detail"},
        {R"(<svg width="9" height="9"><text>A</text></svg>)", "<text>"},
    };
    for (const auto& [drawing, problem] : cases) {
        // The same file is written over for each case, so a load that remembered the previous
        // drawing would report the wrong problem.
        WriteAsset("sprites/broken.svg", drawing);
        EXPECT_THAT(
            [&] { Build("sprite: {sprite: broken}"); },
            ThrowsMessage<JsonError>(AllOf(HasSubstr("sprite.sprite"), HasSubstr("broken.svg"), HasSubstr(problem))));
    }
    EXPECT_THAT([&] { Build("sprite: absent"); }, ThrowsMessage<JsonError>(HasSubstr("absent.svg")));
}

TEST_F(SpriteLibraryTest, APictureSurvivesAPngAndCanBeCutToAShape) {
    WriteAsset("sprites/photo.svg",
               R"(<svg width="30" height="20"><rect width="30" height="20" fill="#ff0000" opacity="0.5"/></svg>)");
    WriteAsset("sprites/disc.svg", R"(<svg width="8" height="8"><circle cx="4" cy="4" r="4"/></svg>)");
    const Sprite& original = Sprites().Get("photo");
    const std::string png = Sprites().ToPng(original);

    const Sprite photo = Sprites().FromImage("photo", png);
    // The disc is 8 by 8 and the photo 30 by 20. Fitted inside without stretching, the circle
    // would have radius 10 about x 15 and end at 25, so a filled pixel at x 28 shows that it
    // reaches further.
    const Bitmap round = Sprites().ToBitmap(Sprites().CutOut(photo, Sprites().Get("disc")));

    EXPECT_EQ(photo.Size(), (Vector2{30, 20}));
    EXPECT_EQ(round.At(28, 10), Sprites().ToBitmap(original).At(28, 10));
    EXPECT_EQ(round.At(0, 0), Pixel{});
    for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, png.size() / 2)}) {
        EXPECT_THROW(Sprites().FromImage("broken", bytes), std::runtime_error);
    }
}

TEST_F(SpriteLibraryTest, EverySpriteOfTheGameLoads) {
    UseGameAssets();
    const std::vector<std::string> names = Sprites().NamesIn();
    // Without this an empty list would let the loop below pass with nothing loaded.
    ASSERT_THAT(names, testing::Contains("brand/icon"));
    for (const std::string& name : names) EXPECT_NO_THROW(Sprites().Get(name));
}

} // namespace
} // namespace Platform::Engine
