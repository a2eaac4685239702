/*
 * Asks for effects directly, or causes them by a swap, and checks when their views appear, where
 * they are and that they go away again. A request is an entity on the board with a position, pool
 * type, duration and delay; the tests step the match and look up the resulting views by template
 * name. Start has to come first, since it sets up the match and completes the tutorial.
 */
#include "client/board_view/boosters/booster_events.h"
#include "client/board_view/effects/vfx_extensions.h"
#include "platform/engine/assets/asset_library.h"
#include "platform/engine/pool/object_pool.h"
#include "platform/engine/render/camera.h"
#include "tests/client/board_view/effects/effects_fixture.h"

namespace Game::Gameplay {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using VfxExtensions::CreateInstantVfxEntity;

using Vfx = EffectsFixture;

TEST_F(Vfx, ARequestIsSpawnedOnceAfterItsDelayAndLastsItsDuration) {
    constexpr float Duration = 0.5f;
    Start({});
    // The shortest ends in the very step in which its request is first seen.
    for (const float delay : {-1.0f, 0.0f, FrameSeconds / 2, 0.3f}) {
        CreateInstantVfxEntity(Board(), {2, 3}, PoolTypes::TutorialPieceGlowVFX, Duration, delay);
        // Stops two frames short of the delay. For -1, 0 and half a frame this is zero, so the
        // check below runs before the request has been seen.
        StepSeconds(std::max(delay - 2 * FrameSeconds, 0.0f));
        EXPECT_THAT(Shown("TutorialGlow"), IsEmpty()) << delay;

        // With a delay of 0.3 the clock is now three frames short of 0.8, when the effect ends, so
        // it must still show. The seven steps below carry it four frames past the end.
        StepSeconds(Duration - FrameSeconds);
        ASSERT_THAT(Shown("TutorialGlow"), SizeIs(1)) << delay;
        EXPECT_THAT(Shown("TutorialGlow").front()->WorldPosition(), Testing::IsNear({2, 3}));

        Step(7);
        EXPECT_THAT(Shown("TutorialGlow"), IsEmpty()) << delay;
    }
}

TEST_F(Vfx, ThePropellersExplosionGoesBackToItsPoolEveryTime) {
    Start({});
    const Template explosion = GetEngine().Assets().GetTemplate("Prefabs/Vfx/PropellerFlyThenExplodeVfx");
    // The second round matters: a copy that has played before must also find its way back.
    for (int use = 0; use < 2; ++use) {
        const SceneObject& copy = Spawn(explosion);
        StepSeconds(1);
        EXPECT_FALSE(copy.IsActive()) << use;
    }
}

TEST_F(Vfx, ABoltReachesFromItsPieceToTheCloud) {
    Start({});
    CreateInstantVfxEntity(Board(), PositionOf({0, 1}), PoolTypes::ThunderLightningVFX, 1);
    Step();

    const SceneObject& bolt = *Shown("ThunderBolt").at(0);
    EXPECT_THAT(bolt.WorldPosition(), Testing::IsNear(PositionOf({0, 1})));
    // The far end is fixed on the screen and not in the world, so it must land on this point
    // whichever piece is struck.
    EXPECT_THAT(Camera::Main(GetEngine()).WorldToScreen(bolt.Child("Bolt").WorldPosition()),
                Testing::IsNear({540, 1536}, 0.1f));
}

TEST_F(Vfx, OverlappingExplosionsLeaveTheCameraWhereItWas) {
    Start({});
    const SceneObject& camera = Camera::Main(GetEngine()).Object();
    // Copied before the shaking starts, because the camera object itself will move.
    const Vector2 rest = camera.WorldPosition();
    for (const float delay : {0.0f, 0.1f, 0.2f})
        CreateInstantVfxEntity(Board(), {}, PoolTypes::BombExplosionVFX, 1, delay);

    Step(5);
    // Without this the test would also pass if the camera never shook. The later explosions begin
    // while it is displaced, and must not take that place for its rest.
    EXPECT_NE(camera.WorldPosition(), rest);
    StepSeconds(2);
    EXPECT_THAT(camera.WorldPosition(), Testing::IsNear(rest));
}

TEST_F(Vfx, ChargesFlyToTheBarOnlyAfterTheTutorialsFirstStage) {
    for (const bool isPastFirstStage : {false, true}) {
        Start({.Board = Around("B", ". B B . . . .")});
        // Start completes the tutorial, so the reset has to come after it.
        if (!isPastFirstStage) GetService<Tutorial::IGameTutorialService>().ResetTutorial();
        const auto& charges = Watch(EventNames::UpdateBoosterProgressBar);

        Swap(AboveMiddle, Middle);
        AwaitPlayed(BoardEventType::Match);
        // One charge for each of the three matched pieces.
        EXPECT_THAT(Shown("BoosterFiller"), SizeIs(isPastFirstStage ? 3 : 0));
        if (isPastFirstStage) {
            StepUntil([&] { return charges.size() >= 3; }, 2);
            EXPECT_FALSE(charges.front().As<UpdateBoosterProgressBarEventData>().IsDestroyedByRival);
        }
        LeaveMatch();
    }
}

TEST_F(Vfx, LeavingInTheMiddleOfACombinationLeavesNoViewBehind) {
    Start({.Board = Around("R+", ". . . B! . . .")});
    Swap(AboveMiddle, Middle);
    // Stops when the first propeller explosion shows, while the combination is still running.
    StepUntil([this] { return !Shown("PropellerFlyThenExplodeVfx").empty(); }, 3);

    LeaveMatch();
    EXPECT_THAT(GetEngine().Scenes().FindAll<BaseViewController>(), IsEmpty());
    // Lets anything still pending run after the views are gone, where a leftover reference to one
    // would show.
    StepSeconds(2);
}

} // namespace
} // namespace Game::Gameplay
