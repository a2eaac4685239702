/*
 * Plays boosters through a running match: a test charges a bar directly in the rules, clicks by
 * firing the button event, and reads the outcome from watched events, board flags and counters.
 * Charge and Click let the match settle before they return, while Touch advances a single step, so
 * a caller that needs the aftermath settles itself. Watches have to be taken before the action
 * whose events they collect. The last test drives the animation objects instead and counts their
 * running skeletons.
 */
#include "client/board_view/booster_animations/booster_animation_mediator.h"
#include "client/board_view/pieces/piece_pools.h"
#include "platform/engine/animation/skeleton.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/ui/image.h"
#include "tests/client/board_view/effects/effects_fixture.h"

namespace Game::Gameplay {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Boosters : public EffectsFixture {
protected:
    static constexpr int Full = 5;

    // Overwrites the bar rather than adding to it: Charge(4) followed by Charge(5) leaves 5, not
    // 9.
    void Charge(int amount, const std::string& playerId = MyId) {
        Rules().GetEntityWithPlayer(playerId).ReplaceBoosterBar(amount);
        Settle();
    }

    void Click(bool isForActivate) {
        Fire(EventNames::BoosterButtonClicked, BoosterButtonClickedEvent{isForActivate});
        Settle();
    }

    void Touch(Vector2 world) {
        // Finger positions are in screen space, so the world position goes through the main camera
        // first.
        const auto finger =
            std::make_shared<Finger>(Finger{.Position = Camera::Main(GetEngine()).WorldToScreen(world)});
        Driver().Board().Input.CreateEntity().AddFingerDown(finger);
        Step();
    }

    /// How many of its figures are on stage.
    static int CountFigures(const Component& animation) {
        const auto figures = animation.Object().FindAllInChildren<Skeleton>();
        // Counts running skeletons only, so a figure that is loaded but idle does not count as on
        // stage.
        return static_cast<int>(std::ranges::count_if(figures, &Skeleton::IsRunning));
    }
};

TEST_F(Boosters, BothPlayersGetTheirBoosterAndAnExactlyFullBarIsCounted) {
    // Watched before Start, because the boosters are announced while the match is starting.
    const auto& boosters = Watch(EventNames::BoosterInitialized);
    const auto& bars = Watch(EventNames::BoosterCountChanged);
    Start({.MyBooster = BoosterType::Salvo, .RivalBooster = BoosterType::MrX});

    ASSERT_THAT(boosters, SizeIs(2));
    for (const Payload& payload : boosters) {
        const auto& booster = payload.As<BoosterInitializedEvent>();
        EXPECT_EQ(booster.BoosterType, booster.IsMyPlayerBooster ? BoosterType::Salvo : BoosterType::MrX);
    }

    // A bar of 6 overshoots and is not counted; the rival's bar of exactly 5 is the one that
    // brings the total to 1.
    Charge(Full + 1);
    Charge(Full, RivalId);
    EXPECT_EQ(bars.back().As<BoosterCountChangedEvent>().PlayerId, RivalId);
    EXPECT_EQ(Board().countContainerEntity().totalBoosterFilled().Count, 1);
}

TEST_F(Boosters, AnInstantOneGoesOffAtAClickOnceItsBarIsFull) {
    Start({.MyBooster = BoosterType::Thunder});
    const auto& results = Watch(EventNames::BoosterUseResultReceived);
    const auto& armings = Watch(EventNames::BoosterEnteredInputState);

    // One short of full, so the click is refused: it leaves a log entry and no result event.
    Charge(Full - 1);
    Click(true);
    EXPECT_THAT(results, IsEmpty());
    EXPECT_EQ(CountLogged("Player doesn't have enough booster bar to use booster"), 1);

    Charge(Full);
    Click(true);
    ASSERT_THAT(results, SizeIs(1));
    EXPECT_TRUE(results.front().As<BoosterUseResultReceivedEvent>().IsSuccess);
    // An instant booster skips the input state, so no arming may be announced on the way.
    EXPECT_THAT(armings, IsEmpty());
    EXPECT_EQ(Board().countContainerEntity().totalBoosterUse().Count, 1);
}

TEST_F(Boosters, AnAimedOneWaitsUntilItIsPutBackOrAPieceIsTouched) {
    Start({.MyBooster = BoosterType::Salvo});
    const auto& exits = Watch(EventNames::BoosterExitedInputState);
    const auto& activations = Watch(EventNames::BoosterActivated);
    Charge(Full);

    // Arming and putting back gives the one exit event that the later checks still expect.
    Click(true);
    Click(false);
    EXPECT_FALSE(Board().isWaitingForBoosterInput());
    EXPECT_THAT(exits, SizeIs(1));

    Click(true);
    Click(true);
    // Row 9 is off the board, so this touch hits no piece and the booster has to stay armed.
    Touch(PositionOf({3, 9}));
    EXPECT_TRUE(Board().isWaitingForBoosterInput());

    Touch(PositionOf({2, 5}));
    Settle();
    EXPECT_FALSE(Board().isWaitingForBoosterInput());
    // Still the exit from the put-back: neither the repeated click nor firing at a piece raises
    // another.
    EXPECT_THAT(exits, SizeIs(1));
    ASSERT_THAT(activations, SizeIs(1));
    EXPECT_EQ(activations.front().As<BoosterActivatedEvent>().Target, (PieceIndex{2, 5}));
}

TEST_F(Boosters, TheEndOfTheTurnPutsAnArmedOneBack) {
    Start({.MyBooster = BoosterType::Salvo, .RoundTime = 5});
    const auto& exits = Watch(EventNames::BoosterExitedInputState);
    Charge(Full);
    Click(true);

    // Waiting through the rival's turn and back to mine shows that the booster is not armed again
    // on return.
    AwaitTurn(RivalId);
    AwaitTurn(MyId);
    EXPECT_FALSE(Board().isWaitingForBoosterInput());
    EXPECT_THAT(exits, SizeIs(1));
}

TEST_F(Boosters, PaintedPiecesWillBurstInTheirNewColour) {
    Start({.MyBooster = BoosterType::PaintBrush});
    const auto& activations = Watch(EventNames::BoosterActivated);
    UseBooster();
    AwaitPlayed(BoardEventType::BoosterAffect);

    ASSERT_THAT(activations, SizeIs(5));
    // A piece that carries a Delay is still waiting to burst, which tells the painted ones from
    // the rest of the board.
    const auto painted = Board().GetEntities(GameMatcher::AllOf(GameMatcher::Piece(), GameMatcher::Delay()));
    ASSERT_THAT(painted, SizeIs(5));
    for (const GameEntity& piece : painted) {
        EXPECT_EQ(piece.piece().Color, activations.front().As<BoosterActivatedEvent>().PieceColor);
        // The burst effect depends on the colour, so it has to be worked out again after painting
        // or the piece would burst in its old one.
        EXPECT_EQ(piece.disposeVfx().Value, VfxExtensions::GetDisposeVfxPoolType(GetEngine(), Board(), piece));
    }
}

TEST_F(Boosters, EachAnimationIsLoadedOnceAnswersOnlyItsBoosterAndClearsTheScreenAgain) {
    for (const auto type : {BoosterType::Thunder, BoosterType::MrX, BoosterType::PaintBrush, BoosterType::Salvo}) {
        SCOPED_TRACE(fmt::format("{}", type));
        Start({.MyBooster = type, .RivalBooster = type});
        const auto animations = GetEngine().Scenes().FindAll<BoosterAnimationMediator>();
        // Both players hold the same booster here, yet they must share one animation.
        ASSERT_THAT(animations, SizeIs(1));
        BoosterAnimationMediator& animation = *animations.front();

        // An activation of another type must leave the stage empty.
        Fire(EventNames::BoosterActivated, BoosterActivatedEvent{BoosterType::None});
        StepSeconds(0.5f);
        EXPECT_EQ(CountFigures(animation), 0);

        // The second begins while the first still plays.
        Fire(EventNames::BoosterActivated, BoosterActivatedEvent{type});
        StepSeconds(0.5f);
        EXPECT_GT(CountFigures(animation), 0);
        animation.Demo();

        // Long enough for both overlapping runs to end; the first must not leave figures behind
        // because the second interrupted it.
        StepSeconds(3);
        EXPECT_EQ(CountFigures(animation), 0);
        // Not all animations have an image on their first child. Where there is one, it must end
        // fully transparent or it would go on covering the board.
        if (const auto* background = animation.Object().Child(0).Find<Image>()) {
            EXPECT_EQ(background->GetColor().A, 0);
        }
        LeaveMatch();
    }
}

} // namespace
} // namespace Game::Gameplay
