/*
 * Runs interface tweens on a small screen holding one image with a group and one title, which the
 * test framework builds anew for each test. A test starts its tweens, moves the clock on with
 * StepSeconds and compares the values reached. Members initialise in the order they are declared,
 * so the screen has to come before the references taken from it.
 */
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "tests/support/allocations/allocation_count.h"
#include "tests/support/engine/engine_fixture.h"

namespace Platform::Engine {
namespace {

using Testing::IsNear;

class UiTweensTest : public Testing::EngineFixture {
protected:
    SceneObject& Screen = Build(R"(
        canvas: Overlay
        children:
          - {name: Banner, rect: {anchor: bottom, position: [100, 0], size: [300, 0]}, image: {}, group: 1}
          - {name: Title, text: {value: ""}}
    )");
    Image& Banner = Screen.Child("Banner").Get<Image>();
    Text& Title = Screen.Child("Title").Get<Text>();
};

TEST_F(UiTweensTest, ThoseOnOneAxisOrChannelLeaveTheOthersAlone) {
    auto& sprite = Create().Add<SpriteRenderer>();
    TweenHeight(Banner, 268, 0.5f);
    TweenWidth(Banner, 500, 0.2f);
    TweenAnchoredY(Banner, 40, 0.5f);
    TweenAnchoredX(Banner, -7, 0.2f);
    // The colour is done after 0.2 s while the alpha runs on to 0.5 s. Black at alpha 0.5 comes
    // out only if neither tween writes back the channels that belong to the other; the widths and
    // heights, X and Y above are paired in the same way.
    TweenColor(Banner, Color::Black(), 0.2f);
    TweenAlpha(Banner, 0.5f, 0.5f);
    TweenAlpha(Banner.Object().Get<CanvasGroup>(), 0.25f, 0.5f);
    TweenAlpha(sprite, 0, 0.5f);
    StepSeconds(0.5f);

    EXPECT_THAT(Banner.Rectangle().Size(), IsNear({500, 268}));
    EXPECT_THAT(Banner.Rectangle().AnchoredPosition(), IsNear({-7, 40}));
    EXPECT_EQ(Banner.GetColor(), Color::Black().WithAlpha(0.5f));
    EXPECT_EQ(Banner.Object().Get<CanvasGroup>().Alpha(), 0.25f);
    EXPECT_EQ(sprite.GetColor(), Color::White().WithAlpha(0));
}

TEST_F(UiTweensTest, ACircleGoesOnFromLapToLap) {
    // The banner starts at (100, 0), 50 to the right of the centre (50, 0). Quarter laps clockwise
    // therefore lead to (50, -50), (0, 0) and (50, 50), each lap starting where the last one
    // ended.
    TweenAround(Banner, {50, 0}, -90, 1).Ease(Ease::Linear).LoopForever(Loop::Incremental);
    for (const Vector2 expected : {Vector2{50, -50}, {0, 0}, {50, 50}}) {
        StepSeconds(1);
        EXPECT_THAT(Banner.Rectangle().AnchoredPosition(), IsNear(expected));
    }
}

TEST_F(UiTweensTest, TypingKeepsTagsAndLettersWhole) {
    const std::string title = "<color=#60EA7D>Şöğü</color> çay";
    TweenTyping(Title, title, 1).Ease(Ease::Linear);
    // Eight characters are visible, counting the space, so a quarter of the time shows two. The
    // tag comes out whole and takes no typing time.
    StepSeconds(0.25f);
    EXPECT_EQ(Title.GetText(), "<color=#60EA7D>Şö");

    // Without this the first tween would still be writing to the same title while the second one
    // runs.
    KillTweens(Title);
    // Letters not typed yet are filled with İ: two for "ğü" and three for "çay". The filler's own
    // tag is left out, and the space and the closing tag keep their places.
    TweenTyping(Title, title, 1, "<b>İ").Ease(Ease::Linear);
    StepSeconds(0.25f);
    EXPECT_EQ(Title.GetText(), "<color=#60EA7D>Şöİİ</color> İİİ");
    StepSeconds(0.75f);
    EXPECT_EQ(Title.GetText(), title);

    TweenTyping(Title, title, 1, "x");
    EXPECT_EQ(Testing::AllocationsOf([this] { StepSeconds(1); }), 0u);
}

TEST_F(UiTweensTest, TypingBeginsFromNothingAlsoBehindADelay) {
    Title.SetText("Pick a piece!");
    // The title already holds the final text, so it has to be emptied at once and not when the
    // delay ends. At 0.5 s typing has run for 0.4 s, and 0.4 of 13 characters is 5.2, which shows
    // five.
    TweenTyping(Title, "Pick a piece!", 1).Delay(0.1f).Ease(Ease::Linear);
    EXPECT_EQ(Title.GetText(), "");
    StepSeconds(0.05f);
    EXPECT_EQ(Title.GetText(), "");
    StepSeconds(0.45f);
    EXPECT_EQ(Title.GetText(), "Pick ");
}

} // namespace
} // namespace Platform::Engine
