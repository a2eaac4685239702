/*
 * Checks how canvases place, order, draw and hit-test what is on them, along with the masks,
 * groups and texts they show. Many tests ask the same question twice, once by touch through NameAt
 * or HitAt and once by picture through SeenAt, because the two must agree on what is in front.
 * Layout and camera changes usually need a Step before they can be seen.
 */
#include "platform/engine/ui/canvas.h"

#include "platform/engine/input/input.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/mask.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/translator.h"
#include "ui_fixture.h"

namespace Platform::Engine::CanvasTests {
namespace {

using Testing::IsNear;

class CanvasTest : public UiFixture {
protected:
    // Shrinks the screen tenfold to keep drawing cheap, and leaves it that size for the rest of
    // the test. Points count from the bottom and pixel rows from the top, so Y is flipped: (540,
    // 960) reads column 54, row 96. Y must be above 0, since 0 would give row 192, one past the
    // last.
    Pixel SeenAt(Vector2 point) {
        constexpr int Reduction = 10;
        Backend().Resize({1080 / Reduction, 1920 / Reduction});
        return Draw().At(static_cast<int>(point.X) / Reduction, static_cast<int>(1920 - point.Y) / Reduction);
    }
};

constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

TEST_F(CanvasTest, InCameraModeItFollowsTheCameraInWorldUnits) {
    SceneObject& camera = Build("{camera: {orthographicSize: 5}, position: [3, 4]}");
    SceneObject& badge =
        Build("{canvas: camera, children: [{name: Badge, touchArea: {}, rect: {anchor: top, size: 200}}]}").Child(0);
    // The orthographic size is half the height in world units, so the top edge lies 5 above the
    // camera, at 4 + 5 = 9.
    EXPECT_THAT(badge.WorldPosition(), IsNear({3, 9}));

    camera.SetLocalPosition({0, 0});
    Step();

    EXPECT_THAT(badge.WorldPosition(), IsNear({0, 5}));
    EXPECT_TRUE(Covers(badge, {440, 1820, 200, 200}));
    EXPECT_EQ(NameAt({540, 1900}), "Badge");

    // A quarter turn puts the camera's top edge at X = -5 in the world, yet on the screen the
    // badge has not moved.
    camera.SetLocalRotation(90);
    Step();
    EXPECT_THAT(badge.WorldPosition(), IsNear({-5, 0}));
    EXPECT_TRUE(Covers(badge, {440, 1820, 200, 200}));
    EXPECT_EQ(NameAt({540, 1900}), "Badge");
}

TEST_F(CanvasTest, ATextThatCannotBeSetShowsNothingOfWhatItSaidBefore) {
    auto& label = Add("{rect: {size: [600, 100]}, text: {value: Old, size: 60}}").Get<Text>();
    EXPECT_EQ(label.Layout().Glyphs.size(), 3);
    label.SetText(R"(New<sprite="Nowhere" index="0">)");
    Draw();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Nowhere")));
    EXPECT_THAT(label.Layout().Glyphs, testing::IsEmpty());
    // Drawing again must not report the same failure a second time, or a broken text would log an
    // error every frame.
    Draw();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(CanvasTest, AScalerMatchesWidthOrHeight) {
    // Matching the height gives 1920 / 480 = 4, and the width is then 1080 / 4 = 270. Matching the
    // width would have given 2.
    SceneObject& canvas = Build("{canvas: {}, CanvasScaler: {referenceResolution: [540, 480], match: 1}}");
    EXPECT_FLOAT_EQ(canvas.Get<Canvas>().ScaleFactor(), 4);
    EXPECT_THAT(canvas.Get<RectTransform>().Size(), IsNear({270, 480}));
    EXPECT_TRUE(Covers(canvas, {0, 0, 1080, 1920}));
}

TEST_F(CanvasTest, WhatIsSeenInFrontIsTouchedFirst) {
    // The order of 1 has no effect until sorting is overridden, so at first the later sibling lies
    // on top.
    SceneObject& first = Add("{name: First, image: {color: '#ff0000', touch: true}, canvas: {order: 1}}");
    Add("{name: Second, image: {color: '#0000ff', touch: true}}");
    // Even on a higher layer with order 99, a camera canvas stays behind the overlay. It gets the
    // touch only once the root canvas is disabled.
    Build("{name: World, canvas: {mode: camera, layer: Popup, order: 99}, image: {touch: true}}");
    EXPECT_EQ(NameAt(Middle), "Second");
    EXPECT_EQ(SeenAt(Middle), Blue);

    first.Get<Canvas>().SetOverrideSorting(true);
    EXPECT_EQ(NameAt(Middle), "First");
    EXPECT_EQ(SeenAt(Middle), Red);

    Root().Get<Canvas>().SetEnabled(false);
    EXPECT_EQ(NameAt(Middle), "World");
}

TEST_F(CanvasTest, DecidesWhatStopsATouch) {
    // Being invisible does not let a touch through: a clear colour or a group at alpha 0 still
    // stops it, while a disabled image or a scale of 0 does not. The two rotated bars are centred
    // 141 units from the middle; at 45 degrees the bar's half length of 200 reaches back over it,
    // at -45 it runs across and misses. The last child covers the middle but its mask cuts it off.
    const std::pair<std::string_view, bool> cases[] = {
        {"image: {}", false},
        {"image: {touch: true, color: '#00000000'}", true},
        {"image: {touch: true, enabled: false}", false},
        {"{touchArea: {}, scale: 0}", false},
        {"{touchArea: {}, group: {alpha: 0}}", true},
        {"{group: {touch: false}, children: [{name: Child, button: {}}]}", false},
        {"button: {interactable: false}", true},
        {"template: UI/ProgressBar", false},
        {"{touchArea: {}, rotation: 45, rect: {size: [400, 20], position: [100, 100]}}", true},
        {"{touchArea: {}, rotation: -45, rect: {size: [400, 20], position: [100, 100]}}", false},
        {"{mask: {}, rect: {anchor: top, size: 100}, children: [{name: Big, touchArea: {}, rect: {size: 4000}}]}",
         false},
    };
    for (const auto& [yaml, stops] : cases) {
        SceneObject& object = Add(yaml);
        EXPECT_EQ(User().HitAt(Middle) != nullptr, stops) << yaml;
        // Hides the object so that the next case is judged alone.
        object.SetActive(false);
    }
}

TEST_F(CanvasTest, AFingerKnowsWhetherItIsAndStartedOverTheInterface) {
    Add("{touchArea: {}, rect: {size: 100}}");
    SharedFinger finger;
    GetEngine().Use<Input>().FingerDown.Connect(Root(), [&](const SharedFinger& down) { finger = down; });

    User().Drag(Middle, {0, 0});
    // The finger is read after it has lifted. Where it started is fixed at the press, while
    // IsOverUi follows it to the end.
    EXPECT_TRUE(finger->StartedOverUi && !finger->IsOverUi);
    User().Drag({0, 0}, Middle);
    EXPECT_TRUE(!finger->StartedOverUi && finger->IsOverUi);
}

TEST_F(CanvasTest, AFilledImageMasksItsChildrenFromEitherEnd) {
    Add("image: {color: '#0000ff'}");
    auto& bar =
        Add("{image: {fill: 0.25}, mask: {}, children: [{name: Paint, image: {color: '#ff0000'}}]}").Get<Image>();
    // A quarter of 1080 is 270, so 250 is inside the filled part and 290 outside. Filled from the
    // right, the edge lies at 810.
    EXPECT_EQ(SeenAt({250, 960}), Red);
    EXPECT_EQ(SeenAt({290, 960}), Blue);

    bar.SetFillOrigin(FillOrigin::Right);
    EXPECT_EQ(SeenAt({790, 960}), Blue);
    EXPECT_EQ(SeenAt({830, 960}), Red);
}

TEST_F(CanvasTest, GroupsMultiplyTheirAlpha) {
    Add("image: {color: '#000000'}");
    Add("{group: 0.5, children: [{name: Inner, group: 0.5, image: {}}]}");
    // White over black at 0.5 × 0.5 = 0.25 gives 255 / 4, about 64.
    EXPECT_NEAR(SeenAt(Middle).R, 64, 1);
}

TEST_F(CanvasTest, ComponentsAddedOrRemovedWhileShownAreDrawnOrNot) {
    Add("image: {color: '#0000ff'}");
    SceneObject& paint = Add("{group: 1, mask: {}, children: [{name: Inner}]}");
    paint.Add<Image>().SetColor(Color{1, 0, 0, 1});
    EXPECT_EQ(SeenAt(Middle), Red);

    // Only the mask goes, so the paint must still be drawn; it disappears when its image is
    // removed as well.
    paint.Get<Mask>().RemoveFromObject();
    Step();
    EXPECT_EQ(SeenAt(Middle), Red);

    paint.Get<Image>().RemoveFromObject();
    Step();
    EXPECT_EQ(SeenAt(Middle), Blue);
}

TEST_F(CanvasTest, KeyedTextsFollowTheLanguageUntilCodeSetsThem) {
    const auto speak = [this](std::string language) {
        // The lookup outlives this call, so it captures the language by value.
        GetEngine().Use<Translator>().SetLookup(Root(), [=](const std::string& key) { return language + ':' + key; });
    };
    auto& hidden = Add("{text: {key: Play}, active: false}").Get<Text>();
    // With no lookup set, the key itself is shown.
    EXPECT_EQ(hidden.GetText(), "Play");

    speak("en");
    auto& later = Add("text: {key: Quit}").Get<Text>();
    EXPECT_EQ(later.GetText(), "en:Quit");

    // Setting a text from code cuts its tie to the key, so the next language leaves it alone. The
    // hidden text is still updated although it is inactive.
    later.SetText("Deniz");
    speak("tr");
    EXPECT_EQ(hidden.GetText(), "tr:Play");
    EXPECT_EQ(later.GetText(), "Deniz");
}

TEST_F(CanvasTest, ATextShrinksAndGrowsBackWithItsBox) {
    auto& text = Add("{text: {value: EŞLEŞME ARANIYOR, size: 80}, rect: {size: [300, 120]}}").Get<Text>();
    EXPECT_LE(text.Layout().Size.X, 300.1f);

    // The wide box must bring back the full size of 80, so the shrunk size may not replace the
    // size asked for.
    text.Rectangle().SetSize({1080, 120});
    EXPECT_EQ(text.Layout().FontSize, 80);
}

} // namespace
} // namespace Platform::Engine::CanvasTests
