/*
 * Checks particle emitters and trails in two ways: by the particles in flight, compared with
 * hand-worked motion, and by the red of single pixels in a drawn frame. Emitter wraps a list of
 * fields into a recipe and builds it, and StepSeconds lets it run. RedAt takes its offsets from
 * the screen's middle in logical pixels of a 1080 by 1920 screen, whatever the size of the frame
 * really drawn.
 */
#include "platform/engine/particles/particles.h"

#include "platform/engine/render/renderer.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "tests/support/allocations/allocation_count.h"
#include "tests/support/engine/engine_fixture.h"

namespace Platform::Engine {
namespace {

using testing::HasSubstr;
using Testing::IsNear;
using testing::ThrowsMessage;

class ParticlesTest : public Testing::EngineFixture {
protected:
    ParticlesTest() {
        UseGameAssets();
        Backend().Resize({1080 / Shrink, 1920 / Shrink});
    }

    Particles& Emitter(std::string_view fields) {
        // Doubled braces are literal ones to fmt, so "life: 9" becomes "particles: {life: 9}".
        return Build(fmt::format("particles: {{{}}}", fields)).Get<Particles>();
    }

    /// The red of the frame at a distance from the middle of the logical screen.
    int RedAt(int right, int up) { return Draw().At((540 + right) / Shrink, (960 - up) / Shrink).R; }

    // The frame is drawn at 135 by 240, an eighth of the logical size each way, so a drawn pixel
    // stands for 8 logical ones.
    static constexpr int Shrink = 8;
    // Red below this counts as bare background.
    static constexpr int Dark = 40;
};

TEST_F(ParticlesTest, EmitsAsManyAsTheRecipeSays) {
    // A repeated burst comes at 0, 0.3, 0.6 and 0.9 s: 4 * 5 = 20. A rate of 21 over 0.5 s is
    // 10.5, of which 10 are whole. Prewarming starts with the steady number, 4 s * 2.5 = 10.
    const std::pair<const char*, std::size_t> afterOneSecond[] = {
        {"life: 9, burst: 5", 5},
        {"life: 0.9, burst: 5", 0},
        {"life: 9, burst: [[0, 5], [0.5, 2], [1.5, 9]]", 7},
        {"life: 9, burst: 5, delay: 1.1", 0},
        {"life: 9, burst: 5, loop: true, duration: 0.3", 20},
        {"life: 9, rate: 100.5", 100},
        {"life: 9, rate: 21, delay: 0.2, duration: 0.5", 10},
        {"life: 9, rate: 100, limit: 12", 12},
        {"life: 4, rate: 2.5, delay: 0.1, prewarm: true", 10},
        {"life: 9, perDistance: 10", 0},
    };
    for (const auto& [fields, count] : afterOneSecond) {
        const Particles& emitter = Emitter(fields);
        StepSeconds(1);
        EXPECT_EQ(emitter.InFlight().size(), count) << fields;
    }
}

TEST_F(ParticlesTest, FliesUnderGravityAndDrag) {
    // Starting at (1, 0), one second at speed 3 leads to x = 4, and gravity to y = -10 / 2 = -5.
    const Particles& thrown =
        Emitter("burst: 1, life: 9, direction: 0, spread: 0, radius: 1, speed: 3, gravity: [0, -10]");
    // Drag 10 on speed 10 brings the particles to rest after about 10 / 10 = 1 unit. Two spread
    // evenly over 180 degrees sit in the middle of their halves, at 45 and 135.
    const Particles& braked = Emitter("burst: 2, life: 9, spread: 180, even: true, speed: 10, drag: 10");
    StepSeconds(1);
    EXPECT_THAT(thrown.InFlight().front().Position, IsNear({4, -5}));
    EXPECT_THAT(braked.InFlight().front().Position, IsNear(Vector2::FromAngle(45), 0.01f));
    EXPECT_THAT(braked.InFlight().back().Position, IsNear(Vector2::FromAngle(135), 0.01f));
}

TEST_F(ParticlesTest, LeavesAnEvenTrailInTheWorldButNoneOnBeingPlaced) {
    Particles& emitter = Emitter("life: 9, space: World, perDistance: 2");
    // Set before the first Step, this is where the emitter is placed, not a movement, so no trail
    // leads here from the origin.
    emitter.Object().SetLocalPosition({10, 0});
    Step();
    // The path of 2.2 units at 2 per unit gives 4 whole particles, at 10.5, 11, 11.5 and 12. The
    // jump to 50 comes after Stop and adds none.
    emitter.Object().SetLocalPosition({12.2f, 0});
    Step();
    emitter.Stop();
    emitter.Object().SetLocalPosition({50, 0});
    Step();

    ASSERT_EQ(emitter.InFlight().size(), 4u);
    float x = 10;
    for (const Particle& particle : emitter.InFlight()) EXPECT_THAT(particle.Position, IsNear({x += 0.5f, 0}));
}

TEST_F(ParticlesTest, StartsAfreshWhenSwitchedOnInTheColourSetAfterwards) {
    Particles& emitter = Emitter("life: 9, burst: 3");
    Step();
    emitter.Object().SetActive(false);
    EXPECT_TRUE(emitter.InFlight().empty());
    emitter.Object().SetActive(true);
    // The burst waits for the next Step, so a colour set between switching on and that Step still
    // applies to it.
    emitter.SetStartColor({1, 0, 0, 1});
    Step();
    ASSERT_EQ(emitter.InFlight().size(), 3u);
    EXPECT_EQ(emitter.InFlight().front().Tint, (Color{1, 0, 0, 1}));
}

TEST_F(ParticlesTest, IsDrawnInTheWorldAlongItsFlightAndFades) {
    Build("camera: {orthographicSize: 10}");
    Emitter("sprite: shapes/square, burst: 1, spread: 0, speed: 2, align: true, stretch: 2, alphaOverLife: [1, 1, 0]");
    StepSeconds(0.5f);
    // The view is 20 units high, so a unit is 96 pixels, and the particle has flown 1 unit. It
    // reaches 300 up along its flight, but at its own height it ends before 100 to the side.
    EXPECT_EQ(RedAt(0, 300), 255);
    EXPECT_LT(RedAt(100, 96), Dark);
    StepSeconds(0.25f);
    // Opacity falls from 1 to 0 over the second half of the life, so it is now half. Half of 255
    // over a background of about 21 gives 138.
    EXPECT_NEAR(RedAt(0, 300), 138, 5);
}

TEST_F(ParticlesTest, InACanvasItIsMeasuredInPixelsAndFadedWithItsGroup) {
    for (const char* mode : {"Overlay", "Camera"}) {
        SceneObject& canvas = Build(fmt::format(R"(
            canvas: {}
            group: 0.5
            children:
              - name: Confetti
                uiParticles: {{sprite: shapes/square, burst: 1, size: 100, spread: 0, radius: 300, space: World}}
        )",
                                                mode));
        Step();
        // The particle is 100 wide and 300 above the middle, so 30 to the side is inside it and 80
        // is outside. The group's 0.5 halves its opacity.
        EXPECT_NEAR(RedAt(30, 300), 138, 5) << mode;
        EXPECT_LT(RedAt(80, 300), Dark) << mode;
        // Hides this canvas so that the next mode is drawn alone.
        canvas.SetActive(false);
    }
}

TEST_F(ParticlesTest, ARibbonFollowsItsObjectAndThenShrinksAway) {
    Build("camera: {orthographicSize: 10}");
    SceneObject& rocket = Build("trail: {sprite: shapes/square, life: 0.5}");
    TweenPositionX(rocket, 4, 1).Ease(Ease::Linear);
    StepSeconds(1);
    // The object has gone from 0 to 4 in one second, and the ribbon keeps the last 0.5 s, from 2
    // to 4. So x = 3 is covered and x = 1 has already faded.
    EXPECT_EQ(RedAt(3 * 96, 30), 255);
    EXPECT_LT(RedAt(3 * 96, 70), Dark);
    EXPECT_LT(RedAt(96, 0), Dark);
    StepSeconds(0.6f);
    EXPECT_LT(RedAt(3 * 96, 30), Dark);
}

TEST_F(ParticlesTest, RunningAndDrawingAllocateNothing) {
    Particles& emitter = Emitter("sprite: particles/dot, rate: 5000, limit: 50, life: 0.2, space: World");
    Build("trail: {sprite: particles/streak, life: 0.1}", &emitter.Object());
    TweenPositionX(emitter, 3, 1).LoopForever(Loop::BackAndForth);
    const auto play = [this] {
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            GetEngine().Get<Renderer>().Build();
        }
    };
    // The first run lets buffers grow to their full size, so that the second measures steady
    // running alone. At 5000 a second the limit of 50 is reached early.
    play();
    EXPECT_EQ(Testing::AllocationsOf(play), 0u);
}

TEST_F(ParticlesTest, AFaultyRecipeFailsAtLoad) {
    const std::pair<const char*, const char*> cases[] = {
        {"life: [0, 1]", "life"},
        {"burst: 500", "limit"},
        {"burst: [0, 5]", "[time, count]"},
        {"loop: true", "duration"},
        {"sprite: []", "at least one"},
        {"sprite: [particles/dot, particles/none]", "particles/none"},
        {"sizeOverLife: [[0, 1], [2, 0]]", "0 to 1"},
    };
    for (const auto& [fields, complaint] : cases) {
        // The extra parentheses keep the comma of the capture list from splitting the macro's
        // arguments.
        EXPECT_THAT(([this, text = fields] { Emitter(text); }), ThrowsMessage<JsonError>(HasSubstr(complaint)))
            << fields;
    }
}

} // namespace
} // namespace Platform::Engine
