/*
 * Tests clips that animate an object and its named parts, played by an Animator or by a Skeleton.
 * Scenes are built from YAML, a clip is started, time is advanced in steps, and the resulting
 * transforms, colours and sprites are compared with values worked out from the keys. Clip values
 * apply on top of each part's rest state, so the expected numbers combine both. The last test
 * covers descriptions that must already fail while they are being built.
 */
#include "platform/engine/animation/animator.h"
#include "platform/engine/animation/skeleton.h"
#include "platform/engine/assets/asset_library.h"
#include "platform/engine/pool/object_pool.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "tests/support/allocations/allocation_count.h"
#include "tests/support/engine/engine_fixture.h"

namespace Platform::Engine {
namespace {

using testing::HasSubstr;
using Testing::IsNear;
using testing::ThrowsMessage;

constexpr float Close = 1e-3f;

// Bounce lasts one second, as its last keys stand at 1, and then moves on to idle. Sprites and the
// active state switch at their key, while numbers and colours blend between keys.
constexpr std::string_view Piece = R"(
    position: [5, 5]
    scale: 2
    animator:
      initial: idle
      clips:
        idle: {}
        Bounce:
          next: idle
          y: [[0, 0], [1, 4, InQuad]]
          scale: [[0, 1], [1, [2, 0]]]
          parts:
            Face:
              rotation: [[0, 0], [1, 90]]
              color: [[0, "#ffffff"], [1, "#ff0000"]]
              sprite: [[0, particles/dot], [0.4, particles/star]]
            Spark: {active: [[0, false], [0.4, true]]}
        Spin: {loop: true, rotation: [[0, 0], [1, 360]]}
    children:
      - {name: Face, sprite: particles/ring}
      - {name: Spark, active: false}
)";

// Skins map the names of slots to sprites. Paint is given a length of 0.8 although its last key
// stands at 0.5.
constexpr std::string_view Painter = R"(
    canvas: Overlay
    skeleton:
      color: "#00000000"
      skins:
        base: {Brush: particles/dot, Hat: particles/star}
        COLOURS/RED: {Brush: particles/droplet}
      clips:
        Wave: {parts: {Arm: {rotation: [[0, 0], [0.5, 40]], alpha: 0.5}}}
        Paint: {length: 0.8, parts: {Brush: {x: [[0, 0], [0.5, 100]], alpha: [[0, 1], [0.5, 0.5]]}}}
    children:
      - {name: Hat, image: particles/ring}
      - name: Arm
        group: 1
        children:
          - {name: Brush, rect: {position: [10, 0]}, image: {sprite: particles/ring, color: "#00ffff"}}
)";

class ClipTest : public Testing::EngineFixture {
protected:
    ClipTest() { UseGameAssets(); }
};

TEST_F(ClipTest, ATriggeredClipMovesItsPartsFromTheirRestAndPutsThemBack) {
    SceneObject& piece = Build(Piece);
    auto& face = piece.Child("Face").Get<SpriteRenderer>();
    // The position is changed before the clip starts, so the clip has to move from (1, 1) and not
    // from the template's (5, 5).
    piece.SetLocalPosition({1, 1});
    piece.Get<Animator>().SetTrigger("Bounce");
    StepSeconds(0.25f);
    // An alpha set by code during the clip must survive it, as the check after the end shows.
    face.SetAlpha(0.5f);
    StepSeconds(0.25f);
    // Half-way through, InQuad gives 0.5 squared, so y rises by 4 * 0.25 = 1 from its rest at 1.
    // The scale factor is (1.5, 0.5), which times the rest scale of 2 gives (3, 1).
    EXPECT_THAT(piece.LocalPosition(), IsNear({1, 2}));
    EXPECT_THAT(piece.LocalScale(), IsNear({3, 1}));
    EXPECT_NEAR(face.Object().LocalRotation(), 45, Close);
    EXPECT_NEAR(face.GetColor().G, 0.5f, Close);
    EXPECT_EQ(face.GetSprite().Name(), "particles/star");
    EXPECT_TRUE(piece.Child("Spark").IsActive());

    // This stretch ends at 0.9 seconds, still inside the clip, so it measures plain playback. The
    // next step passes the end, and everything returns to rest.
    EXPECT_EQ(Testing::AllocationsOf([this] { StepSeconds(0.4f); }), 0u);
    StepSeconds(0.2f);
    EXPECT_EQ(piece.LocalToParent(), Affine::From({1, 1}, 0, {2, 2}));
    EXPECT_EQ(face.GetColor(), Color::White().WithAlpha(0.5f));
    EXPECT_EQ(face.GetSprite().Name(), "particles/ring");
    EXPECT_FALSE(piece.Child("Spark").IsActive());
}

TEST_F(ClipTest, LoopsStopsAndFollowsTheTimeScale) {
    SceneObject& piece = Build(Piece);
    auto& animator = piece.Get<Animator>();
    // Half a second at this scale is 1.25 seconds of clip time. The loop of one second wraps that
    // to 0.25, a quarter turn of 90 degrees.
    GetEngine().Time().SetScale(2.5f);
    animator.Play("Spin");
    animator.SetTrigger("Bounce");
    // The pending trigger is dropped before any step, so Spin keeps playing.
    animator.ResetTriggers();
    StepSeconds(0.5f);
    EXPECT_NEAR(piece.LocalRotation(), 90, 0.01f);

    // Stopping freezes the pose where it is instead of returning it to rest.
    animator.Stop();
    Step(5);
    EXPECT_NEAR(piece.LocalRotation(), 90, 0.01f);
    EXPECT_THROW(animator.SetTrigger("Unlock"), std::invalid_argument);
}

TEST_F(ClipTest, CarriesNothingThroughAPool) {
    const Template source = GetEngine().Assets().ParseTemplate(Piece, "Piece");
    SceneObject& piece = Spawn(source);
    piece.Get<Animator>().Play("Bounce");
    StepSeconds(0.5f);
    // The trigger is still pending when the object goes back to the pool. If it survived, the
    // object would have turned by 90 degrees at the first check after the respawn.
    piece.Get<Animator>().SetTrigger("Spin");
    Despawn(piece);

    // Getting the same address proves that the pool reused the object. Without that, the checks
    // below would say nothing about what is carried over.
    ASSERT_EQ(&Spawn(source, nullptr, Vector2{7, 7}), &piece);
    StepSeconds(0.25f);
    EXPECT_EQ(piece.LocalToParent(), Affine::From({7, 7}, 0, {2, 2}));
    EXPECT_EQ(piece.Child("Face").LocalRotation(), 0);
    piece.Get<Animator>().SetTrigger("Spin");
    StepSeconds(0.25f);
    EXPECT_NEAR(piece.LocalRotation(), 90, 0.01f);
}

TEST_F(ClipTest, ASkeletonQueuesClipsAndMixesBackToItsSetupPose) {
    SceneObject& painter = Build(Painter);
    auto& skeleton = painter.Get<Skeleton>();
    auto& brush = painter.Child("Arm/Brush").Get<RectTransform>();
    // The last clip is the last one written in the description, before anything has been played.
    EXPECT_EQ(skeleton.LastClip().Name(), "Paint");
    EXPECT_EQ(skeleton.LastClip().Duration(), 0.8f);

    skeleton.Queue("Wave");
    skeleton.Queue("Paint");
    // With nothing playing, the queued clip starts at once, and its constant alpha is applied
    // without a step.
    EXPECT_EQ(painter.Child("Arm").Get<CanvasGroup>().Alpha(), 0.5f);
    // Wave ends after 0.5 seconds, so Paint is at 0.25, half-way to its key: 50 on top of the rest
    // position 10 gives 60. The arm is back at 0 because Paint does not turn it.
    StepSeconds(0.75f);
    EXPECT_EQ(painter.Child("Arm").LocalRotation(), 0);
    EXPECT_THAT(brush.AnchoredPosition(), IsNear({60, 0}));
    StepSeconds(2);
    EXPECT_FALSE(skeleton.IsPlaying());

    // The finished clip left the brush at 110. Mixing over one second has covered 0.75 of the way
    // back to 10 at the next check, so 110 - 75 = 35.
    skeleton.Clear(1);
    StepSeconds(0.75f);
    EXPECT_THAT(brush.AnchoredPosition(), IsNear({35, 0}));
    StepSeconds(0.3f);
    EXPECT_THAT(brush.AnchoredPosition(), IsNear({10, 0}));
}

TEST_F(ClipTest, ASkeletonIsTintedHiddenAndDressed) {
    SceneObject& painter = Build(Painter);
    auto& skeleton = painter.Get<Skeleton>();
    const auto& brush = painter.Child("Arm/Brush").Get<Image>();
    const auto& hat = painter.Child("Hat").Get<Image>();
    skeleton.Play("Paint");
    StepSeconds(1);
    // The skeleton's tint starts as transparent black, and multiplying by it clears each channel.
    EXPECT_EQ(brush.GetColor(), Color::Clear());
    skeleton.SetColor({1, 1, 0, 0.5f});
    // The brush's own colour (0, 1, 1, 1) is not lost under the first tint. With the clip's alpha
    // of 0.5 and the new tint it gives blue 0 and alpha 0.5 * 0.5 = 0.25.
    EXPECT_EQ(brush.GetColor(), (Color{0, 1, 0, 0.25f}));
    skeleton.SetEnabled(false);
    EXPECT_EQ(hat.Alpha(), 0);

    skeleton.SetSkins({"base", "COLOURS/RED"});
    // The refused list must leave the earlier skins in place, which the next two checks confirm.
    // There the later skin wins for Brush, and Hat comes from base.
    EXPECT_THROW(skeleton.SetSkins({"base", "none"}), std::invalid_argument);
    EXPECT_EQ(brush.GetSprite().Name(), "particles/droplet");
    EXPECT_EQ(hat.GetSprite().Name(), "particles/star");
    // This skin has no entry for Hat, so the slot returns to the sprite it was built with.
    skeleton.SetSkins({"COLOURS/RED"});
    EXPECT_EQ(hat.GetSprite().Name(), "particles/ring");
}

TEST_F(ClipTest, ASkeletonDisabledBeforeItsObjectWakesStaysHidden) {
    SceneObject& figure = Build(R"(
        active: false
        canvas: Overlay
        skeleton: {}
        children: [{name: Hat, image: particles/ring}]
    )");
    const auto& hat = figure.Child("Hat").Get<Image>();
    // The object is still inactive here, so the skeleton has to remember the setting and apply it
    // when it wakes.
    figure.Get<Skeleton>().SetEnabled(false);
    figure.SetActive(true);
    EXPECT_EQ(hat.Alpha(), 0);
    figure.Get<Skeleton>().SetEnabled(true);
    EXPECT_EQ(hat.Alpha(), 1);
}

TEST_F(ClipTest, ATintKeepsAColourThatCodeGaveASlot) {
    SceneObject& painter = Build(Painter);
    auto& skeleton = painter.Get<Skeleton>();
    auto& brush = painter.Child("Arm/Brush").Get<Image>();
    skeleton.SetColor({1, 1, 1, 0.5f});
    // A colour set while a tint is active is taken as the slot's new base colour and is not
    // divided by that tint. Later tints multiply it, so red 1 * 0.5 = 0.5, and white gives it back
    // unchanged.
    brush.SetColor({1, 0, 0, 1});
    skeleton.SetColor({0.5f, 1, 1, 1});
    EXPECT_EQ(brush.GetColor(), (Color{0.5f, 0, 0, 1}));
    skeleton.SetColor(Color::White());
    EXPECT_EQ(brush.GetColor(), (Color{1, 0, 0, 1}));
}

TEST_F(ClipTest, AFaultyClipFailsAtLoad) {
    // Each description is paired with a part of the message it must cause. A loop without keys has
    // no length to repeat, and names of parts, clips and slots are checked before anything plays.
    const std::pair<const char*, const char*> cases[] = {
        {"animator: {clips: {A: {parts: {Nose: {x: 1}}}}}", "no object \"Nose\""},
        {"animator: {clips: {A: {alpha: 1}}}", "no alpha"},
        {"animator: {clips: {A: {position: [0, 5]}}}", "keys"},
        {"animator: {clips: {A: {wobble: 1}}}", "wobble"},
        {"animator: {clips: {A: {loop: true}}}", "needs a length"},
        {"animator: {clips: {A: {next: B}}}", "\"B\""},
        {"animator: {initial: B, clips: {A: {}}}", "\"B\""},
        {"skeleton: {skins: {red: {.: particles/dot}}}", "no sprite"},
    };
    for (const auto& [yaml, complaint] : cases) {
        EXPECT_THAT(([this, text = yaml] { Build(text); }), ThrowsMessage<JsonError>(HasSubstr(complaint))) << yaml;
    }
}

} // namespace
} // namespace Platform::Engine
