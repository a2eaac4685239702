/*
 * Renders small scenes through the engine into a test backend's bitmap and compares single pixels
 * with expected colours. A test describes its scene either as objects built from text or as
 * lambdas that fill a DrawList, draws a frame, then reads the picture back in bitmap pixels or at
 * logical screen points. What a lambda captures by reference is read while a frame is being built,
 * so a test can change it between frames. The text tests share one layout and paint in the same
 * way. A few tests inspect the renderer's batches, atlas and allocations instead of pixels.
 */
#include <functional>

#include "platform/engine/render/draw_list.h"
#include "platform/engine/render/drawable.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/render/sprite_library.h"
#include "platform/engine/text/typesetter.h"
#include "tests/support/allocations/allocation_count.h"
#include "tests/support/engine/engine_fixture.h"

namespace Platform::Engine {
namespace {

constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Green{0, 255, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};
constexpr Pixel White{255, 255, 255, 255};

// Alpha is not compared, so Pixel{} passes for opaque black. Each colour channel may be off by 2,
// which leaves room for rounding in blending.
MATCHER_P(IsAbout, expected, fmt::format("is about ({}, {}, {})", expected.R, expected.G, expected.B)) {
    *result_listener << fmt::format("({}, {}, {})", arg.R, arg.G, arg.B);
    return std::max({std::abs(arg.R - expected.R), std::abs(arg.G - expected.G), std::abs(arg.B - expected.B)}) <= 2;
}

// Lets a test draw from a lambda as a component of the scene. The lambda runs again for each
// frame, so whatever it captures by reference must outlive the last one.
class Sketch final : public Drawable {
public:
    explicit Sketch(std::function<void(DrawList&)> draw) : _draw(std::move(draw)) {}

    void Draw(DrawList& list) override { _draw(list); }

private:
    std::function<void(DrawList&)> _draw;
};

/// Draws at a quarter of the logical size.
class DrawingTest : public Testing::EngineFixture {
protected:
    DrawingTest() {
        Backend().Resize({270, 480});
        WriteSprite("white", R"(width="96" height="96")", R"(<rect width="96" height="96" fill="#ffffff"/>)");
    }

    void WriteSprite(const std::string& name, std::string_view attributes, std::string_view content) {
        WriteAsset("sprites/" + name + ".svg", fmt::format("<svg {}>{}</svg>", attributes, content));
    }

    const Sprite& SpriteNamed(std::string_view name) { return GetEngine().Get<SpriteLibrary>().Get(name); }
    Renderer& GetRenderer() { return GetEngine().Get<Renderer>(); }
    // Each call makes an object later in the tree, which at equal layer and order draws over the
    // earlier ones. A ground therefore has to be shown before what should lie on it.
    void Show(std::function<void(DrawList&)> draw) { Create().Add<Sketch>(std::move(draw)); }

    void ShowGround(Color color) {
        Show([color](DrawList& list) { list.AddRectangle({}, ScreenRect, {color}); });
    }

    /// At a point of the logical screen, in the last frame.
    Pixel At(float x, float y) {
        // Logical y points up while bitmap rows run down from the top. At 270 by 480, the centre
        // (540, 960) becomes pixel (135, 240); fractions are cut off.
        const Vector2 pixel = Letterbox(Backend().Picture().Size()).Apply({x, y});
        return Backend().Picture().At(static_cast<int>(pixel.X), static_cast<int>(pixel.Y));
    }
};

// All four squares cover the centre. Taking away the topmost one each time reveals which rule
// decides next: the layer beats order -5, then order 1 beats 0, then the later sibling, blue,
// beats white.
TEST_F(DrawingTest, OrdersByLayerThenOrderThenTree) {
    const auto square = [this](std::string_view look) -> SceneObject& {
        return Build(fmt::format("sprite: {{sprite: white, {}}}", look));
    };
    SceneObject& upperLayer = square("color: '#ff0000', layer: Piece, order: -5");
    SceneObject& higherOrder = square("color: '#00ff00', order: 1");
    square("color: '#ffffff'");
    square("color: '#0000ff'");

    EXPECT_THAT(Draw().At(135, 240), IsAbout(Red));
    upperLayer.SetActive(false);
    EXPECT_THAT(Draw().At(135, 240), IsAbout(Green));
    higherOrder.Get<Drawable>().SetEnabled(false);
    EXPECT_THAT(Draw().At(135, 240), IsAbout(Blue));
}

TEST_F(DrawingTest, PutsASpriteUprightOnItsPivotAsTheCameraSeesIt) {
    WriteSprite("flag", R"(width="96" height="192" data-pivot="0 0")",
                R"(<rect width="96" height="96" fill="#ff0000"/><rect y="96" width="96" height="96" fill="#0000ff"/>)");
    ShowGround(Color::White());
    // The camera shows 10 units over 1920 logical pixels, 192 to a unit. Camera and sprite share a
    // position, so the pivot, the flag's lower left corner, lands on (540, 960) and the flag
    // reaches 192 to the right and 384 up: 370 is inside, 400 outside.
    Build("{position: [3, 4], camera: {orthographicSize: 5}}");
    Build("{position: [3, 4], sprite: flag}");

    Draw();

    EXPECT_THAT(At(540 + 180, 960 + 10), IsAbout(Blue));
    EXPECT_THAT(At(540 + 10, 960 + 370), IsAbout(Red));
    EXPECT_THAT(At(540 - 10, 960 + 10), IsAbout(White));
    EXPECT_THAT(At(540 + 10, 960 + 400), IsAbout(White));
}

TEST_F(DrawingTest, BlendsWithoutFringesOrSeams) {
    WriteSprite("disc", R"(width="50" height="50")", R"(<circle cx="25" cy="25" r="20" fill="#ffffff"/>)");
    ShowGround(Color::White());
    Show([this](DrawList& list) {
        // White on white at a fractional position and an odd angle: edge pixels that took in any
        // darker colour would show up as grey.
        list.AddSprite(SpriteNamed("disc"), Affine::From({300.3f, 1200}, 17), {0, 0, 333, 333});
        // Neighbouring strips meet between pixels, as 122.9 is about 30.7 bitmap pixels. A gap
        // would leave a lighter column than 127 and an overlap a darker one.
        for (float left = 0; left < ScreenSize.X; left += 122.9f) {
            list.AddSprite(SpriteNamed("white"), {}, {left, 0, 122.9f, 400}, {.Tint = {0, 0, 0, 0.5f}});
        }
    });

    const Bitmap& picture = Draw();

    // The top 380 rows hold the disc, the bottom 100 the strips of logical height 400; together
    // they are the whole picture.
    EXPECT_THAT(picture.Pixels().first(270 * 380), testing::Each(IsAbout(White)));
    EXPECT_THAT(picture.Pixels().last(270 * 100), testing::Each(IsAbout(Pixel{127, 127, 127})));
}

TEST_F(DrawingTest, MixesTintSaturationAndLight) {
    WriteSprite("red", R"(width="96" height="96")", R"(<rect width="96" height="96" fill="#c80000"/>)");
    ShowGround(Color::FromBytes(0, 0, 100));
    Paint paint;
    // Captures paint by reference, so the loop below changes what the next frame draws without
    // adding another object.
    Show([&](DrawList& list) { list.AddSprite(SpriteNamed("red"), {}, {0, 0, 96, 96}, paint); });

    // The sprite's red is 200, and its grey is 60. Half saturation lies midway, (130, 30, 30); at
    // half alpha that gives (65, 15, 15) plus half of the ground's blue 100, so (65, 15, 65).
    // Additive keeps the whole ground: 200 * 0.5 red beside blue 100.
    const std::pair<Paint, Pixel> cases[] = {
        {{.Saturation = 0}, {60, 60, 60}},
        {{.Saturation = 0.5f}, {130, 30, 30}},
        {{.Tint = {1, 1, 1, 0.5f}, .Saturation = 0.5f}, {65, 15, 65}},
        {{.Tint = {0.5f, 1, 1, 1}, .Blend = BlendMode::Additive}, {100, 0, 100}},
    };
    for (const auto& [given, expected] : cases) {
        paint = given;
        Draw();
        EXPECT_THAT(At(48, 48), IsAbout(expected));
    }
}

TEST_F(DrawingTest, KeepsSlicedBordersAndShrinksThoseThatDoNotFit) {
    // The slice reads left 20, top 60, right 40, bottom 0, which matches the red around the blue
    // rectangle.
    WriteSprite("frame", R"(width="120" height="120" data-slice="20 60 40 0")",
                R"(<rect width="120" height="120" fill="#ff0000"/>
                   <rect x="20" y="60" width="60" height="60" fill="#0000ff"/>)");
    Show([this](DrawList& list) {
        list.AddSliced(SpriteNamed("frame"), {}, {0, 0, 800, 400});
        // Only 30 high, less than the top border's 60, so the border has to shrink until it fills
        // the height.
        list.AddSliced(SpriteNamed("frame"), {}, {0, 1000, 800, 30});
    });

    Draw();

    // In the large piece the borders keep their size: red up to x 20, from x 760 and from y 340.
    // The last two points are in the low piece.
    for (const Vector2 border : {Vector2{14, 200}, {766, 200}, {400, 346}, {4, 1010}, {400, 1010}}) {
        EXPECT_THAT(At(border.X, border.Y), IsAbout(Red)) << border.X << ", " << border.Y;
    }
    EXPECT_THAT(At(100, 6), IsAbout(Blue));
    EXPECT_THAT(At(680, 300), IsAbout(Blue));
    // Ten above the low piece, where a top border left at 60 would still reach.
    EXPECT_NE(At(400, 1040), Red);
}

TEST_F(DrawingTest, ClipsToNestedAreasToLayersAndToTheScreenInOneBatch) {
    // The screen takes 270 of the 400 columns, leaving bars of 65 on either side. Columns 64 and
    // 335 are the bar pixels next to the picture, so they catch anything that spills over by one.
    Backend().Resize({400, 480});
    const Pixel bar = Draw().At(0, 0);
    Show([](DrawList& list) {
        list.AddRectangle(Affine::From({540, 960}, 30), {-3000, -3000, 6000, 6000}, {});
        // Each clip lasts as long as its variable, and the inner one is cut by the outer: x 200 to
        // 300, y 100 to 300 remain. The points at 190 and 310 each lie in just one of the two.
        const auto outer = list.Clipped({100, 100, 200, 200});
        const auto inner = list.Clipped({200, 0, 500, 500});
        list.AddRectangle({}, ScreenRect, {{1, 0, 0, 1}});
    });
    Build("{scale: 4, sprite: {sprite: white, color: '#0000ff', layer: Piece}}");
    // The area is relative to the object: y from -5 to 1, moved by -1, ends at world 0, the middle
    // of the screen. Hence blue at 950 and white at 970.
    Build("{position: [0, -1], components: {LayerClip: {layer: Piece, area: [-5, -5, 10, 6]}}}");

    const Bitmap& picture = Draw();

    EXPECT_THAT(At(250, 250), IsAbout(Red));
    EXPECT_THAT(At(540, 950), IsAbout(Blue));
    for (const Vector2 outside : {Vector2{190, 250}, {310, 250}, {250, 310}, {540, 970}, {2, 2}, {1078, 1918}}) {
        EXPECT_THAT(At(outside.X, outside.Y), IsAbout(White)) << outside.X << ", " << outside.Y;
    }
    EXPECT_EQ(picture.At(64, 200), bar);
    EXPECT_EQ(picture.At(335, 200), bar);
    // Turned shapes, nested clips, a layer clip and a sprite still share a single batch.
    EXPECT_EQ(GetRenderer().Build().size(), 1);
}

TEST_F(DrawingTest, StaysSharpWhenTheWindowOrTheSpriteGrows) {
    WriteSprite("halves", R"(width="64" height="64")",
                R"(<rect width="64" height="64" fill="#ff0000"/><rect width="32" height="64" fill="#0000ff"/>)");
    SceneObject& sprite = Build("sprite: halves");
    // Draws at the small size first, so that a picture kept from it and merely stretched would
    // blur the edge checked below.
    Draw();

    Backend().Resize({1080, 1920});
    for (const float scale : {1.0f, 6.0f}) {
        sprite.SetLocalScale(scale);
        const Bitmap& picture = Draw();
        EXPECT_THAT(picture.At(538, 960), IsAbout(Blue));
        EXPECT_THAT(picture.At(541, 960), IsAbout(Red));
    }
}

TEST_F(DrawingTest, LaysAStripAlongItsPoints) {
    ShowGround(Color::Black());
    Show([this](DrawList& list) {
        // Alpha runs from 0 at x 0 to 1 at x 404, so halfway, at 202, white over black gives 127.
        const StripPoint points[] = {{{0, 200}, {0, 100}, 0, {1, 1, 1, 0}}, {{404, 200}, {404, 100}, 1}};
        list.AddStrip(SpriteNamed("white"), {}, points);
    });

    Draw();

    EXPECT_THAT(At(202, 150), IsAbout(Pixel{127, 127, 127}));
    EXPECT_THAT(At(202, 210), IsAbout(Pixel{}));
}

TEST_F(DrawingTest, DrawsTheRestWhenAComponentThrows) {
    Show([](DrawList& list) {
        // Unwinding must end this empty clip, or the ground drawn after it would be clipped away
        // too.
        const auto clipped = list.Clipped({});
        throw std::runtime_error("broken");
    });
    ShowGround(Color::White());

    EXPECT_THAT(Draw().At(0, 0), IsAbout(White));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));
}

class TextDrawingTest : public DrawingTest {
protected:
    // The base constructor has run by now, and the ground comes before the text. The sketch reads
    // Layout and Look at each draw, so tests set them afterwards.
    TextDrawingTest() {
        ShowGround({0, 1, 0, 1});
        Show([this](DrawList& list) { list.AddText(Layout, {}, Look); });
    }

    void Set(std::string_view text, float size) {
        GetEngine().Get<Typesetter>().Set(text, {.Size = size, .Wrap = false}, ScreenRect, Layout);
    }

    TextLayout Layout;
    TextPaint Look;
};

TEST_F(TextDrawingTest, CentresACapitalInItsOutlineWithItsShadowBelow) {
    Set("I", 800);
    Look = {.OutlineColor = {0, 0, 1, 1}, .ShadowColor = {1, 0, 0, 1}};

    Draw();

    // The capital is centred on 960, so its face ends half a cap height away on either side. The
    // outline covers 70 beyond that but not 90, where the shadow shows below and the ground above.
    const float faceEnd = CapHeight * 800 / 2;
    for (const float side : {-1.0f, 1.0f}) {
        EXPECT_THAT(At(540, 960 + side * (faceEnd - 10)), IsAbout(White));
        EXPECT_THAT(At(540, 960 + side * (faceEnd + 10)), IsAbout(Blue));
        EXPECT_THAT(At(540, 960 + side * (faceEnd + 70)), IsAbout(Blue));
    }
    EXPECT_THAT(At(540, 960 + faceEnd + 90), IsAbout(Green));
    EXPECT_THAT(At(540, 960 - faceEnd - 90), IsAbout(Red));
}

TEST_F(TextDrawingTest, DrawsATextWithoutTheCharactersThatTheFontCannotDraw) {
    Set("\u00ADI\u200B", 800);
    Draw();
    EXPECT_THAT(At(540, 960), IsAbout(White));
}

// A mark after a space stands alone, though the font shapes it as one cluster with the space.
TEST_F(TextDrawingTest, DrawsAMarkThatAPlainTextShapesWithTheSpaceBeforeIt) {
    for (const std::string_view text : {" \u0301", "\u0301"}) {
        SCOPED_TRACE(text);
        GetEngine().Get<Typesetter>().Set(text, {.Size = 800, .Wrap = false, .RichText = false}, ScreenRect, Layout);
        const Bitmap& frame = Draw();
        // The ground has no red, so a high red value can only come from the white glyph.
        EXPECT_TRUE(std::ranges::any_of(frame.Pixels(), [](Pixel pixel) { return pixel.R > 128; }));
    }
}

TEST_F(TextDrawingTest, NeedsFewGlyphsWhileItsSizeIsTweened) {
    Backend().Resize({1080, 1920});
    // Builds 121 frames, each at its own size, so the limit of 12 pictures holds only if nearby
    // sizes share a glyph picture.
    for (float size = 45; size <= 225; size += 1.5f) {
        Set("5", size);
        GetRenderer().Build();
    }
    EXPECT_LE(GetRenderer().GetAtlas().PictureCount(), 12);
}

TEST_F(TextDrawingTest, RasterisesNothingUntilAFrameIsDrawnAndThenAllocatesNothing) {
    SceneObject& sprite = Build("sprite: {sprite: white, saturation: 0.5}");
    Set("Şimşek", 60);
    Step(3);
    EXPECT_EQ(GetRenderer().GetAtlas().Bytes(), 0);

    // Fills the atlas and whatever else the first frame has to allocate, so that the measured
    // frame repeats work already done once.
    GetRenderer().Build();
    const auto frame = [&] {
        sprite.SetLocalRotation(40);
        Set("Şimşek", 60);
        Step();
        GetRenderer().Build();
    };
    EXPECT_EQ(Testing::AllocationsOf(frame), 0);
}

} // namespace
} // namespace Platform::Engine
