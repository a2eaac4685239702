/*
 * Moves, scales and turns two scene objects through tweens and sequences, steps the engine, and
 * checks both the values reached and the order of callbacks, which Say records in Story. A tween
 * is a handle to something the engine runs: it can be dropped, copied into a callback or used
 * after the end. Box is mostly what gets moved and Director mostly the owner of something else,
 * which lets tests end a target and an owner separately.
 */
#include "platform/engine/assets/asset_library.h"
#include "platform/engine/pool/object_pool.h"
#include "platform/engine/tween/tweens.h"
#include "tests/support/allocations/allocation_count.h"
#include "tests/support/engine/engine_fixture.h"

namespace Platform::Engine::TweenTests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::IsNear;

constexpr float Close = 1e-3f;

class TweenTest : public Testing::EngineFixture {
protected:
    // Linear, so that the expected positions are plain fractions of the way.
    Tween MoveX(float to, float seconds) { return TweenLocalPositionX(Box, to, seconds).Ease(Ease::Linear); }
    float X() const { return Box->LocalPosition().X; }

    Tween::Callback Say(std::string word) {
        return [this, word] { Story.push_back(word); };
    }

    std::vector<std::string> Story;
    // Handles, because some tests destroy the object and then use it once more.
    Handle<SceneObject> Box = Create("Box");
    Handle<SceneObject> Director = Create("Director");
};

using SequenceTest = TweenTest;

// The first parameter is what gives the coroutine its owner. The tween and the callback are taken
// by value so that they live in its frame while it waits.
Task AwaitThen(const Owner&, Tween tween, Tween::Callback then) {
    co_await tween;
    then();
}

TEST_F(TweenTest, EasesOutFromTheValueItFindsAfterItsDelay) {
    const Tween tween = TweenLocalPosition(Box, {20, 4}, 1).Delay(0.5f).OnStart(Say("start"));
    tween.OnComplete(Say("complete")).OnKill(Say("kill"));
    StepSeconds(0.25f);
    EXPECT_THAT(Story, IsEmpty());
    // Moved during the delay: the start value is read when the tween begins, so it sets out from
    // 10 and not from 0.
    Box->SetLocalPosition({10, 0});

    StepSeconds(0.75f);
    // One second in, half the way is done in time. The default ease gives 0.75 there: 10 + 10 *
    // 0.75 = 17.5 and 4 * 0.75 = 3.
    EXPECT_THAT(Box->LocalPosition(), IsNear({17.5f, 3}));
    StepSeconds(0.5f);
    EXPECT_EQ(Box->LocalPosition(), (Vector2{20, 4}));
    EXPECT_THAT(Story, ElementsAre("start", "complete", "kill"));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, WithoutDurationItStillWaitsForTheFirstTick) {
    // A negative duration, even an infinite one, counts as none. The tween started by the callback
    // waits for a tick of its own, so X is 5 for one frame before it is 9.
    MoveX(5, -std::numeric_limits<float>::infinity()).OnComplete([this] { MoveX(9, 0); });
    EXPECT_EQ(X(), 0);
    Step();
    EXPECT_EQ(X(), 5);
    Step();
    EXPECT_EQ(X(), 9);
}

TEST_F(TweenTest, KillLeavesTheValueAndCompleteJumpsToTheEnd) {
    const Tween killed = MoveX(10, 1).OnComplete(Say("wrong")).OnKill(Say("killed"));
    StepSeconds(0.5f);
    killed.Kill();
    // Once killed, a tween ignores further calls, so X stays where half a second left it.
    killed.Complete();
    Step();
    EXPECT_NEAR(X(), 5, Close);

    // Completing works even while the tween is paused and still in its delay.
    const Tween completed = MoveX(-3, 1).Delay(2).Pause().OnComplete(Say("completed"));
    // A second OnComplete is added to the first and does not replace it. Calling Complete from
    // inside must not start the callbacks over, or "completed" would appear twice.
    completed.OnComplete([&] { completed.Complete(); }).Complete();
    EXPECT_EQ(X(), -3);
    completed.Complete();
    // An empty handle takes such calls and does nothing.
    Tween().Play().Rewind().Complete();
    EXPECT_THAT(Story, ElementsAre("killed", "completed"));
}

TEST_F(TweenTest, LoopsRestartReverseOrAccumulate) {
    // A quarter into the second lap the values are 2.5 from the start again, 10 - 2.5 on the way
    // back, and 10 + 2.5 added up. After four laps an even number of turns is back at 0, and
    // adding up gives 4 * 10.
    const std::tuple<Loop, float, float> cases[] = {
        {Loop::Restart, 2.5f, 10}, {Loop::BackAndForth, 7.5f, 0}, {Loop::Incremental, 12.5f, 40}};
    for (const auto& [loop, inSecondLap, atEnd] : cases) {
        Box->SetLocalPosition({});
        const Tween tween = MoveX(10, 1).Loops(4, loop);
        StepSeconds(1.25f);
        EXPECT_NEAR(X(), inSecondLap, Close);
        StepSeconds(2.75f);
        EXPECT_EQ(X(), atEnd);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, AnEndlessOneCanBePausedRewoundAndCompleted) {
    const Tween tween = MoveX(10, 1).LoopForever().Pause();
    Step(5);
    EXPECT_EQ(X(), 0);
    tween.Play();
    StepSeconds(3.5f);
    EXPECT_NEAR(X(), 5, Close);
    // Rewinding also pauses: the five frames that follow do not move the box until Play is called.
    tween.Rewind();
    Step(5);
    EXPECT_EQ(X(), 0);
    tween.Play();
    Step(5);
    // With no last lap to jump to, it goes to the end of one lap.
    tween.Complete();
    EXPECT_EQ(X(), 10);
}

TEST_F(TweenTest, FollowsTheTimeScaleUnlessUnscaled) {
    int count = 0;
    GetEngine().Time().SetScale(0.5f);
    MoveX(10, 1);
    TweenValue(*Box, 0, 10, 2, [&](int value) { count = value; }).Ease(Ease::Linear).Unscaled();
    StepSeconds(1.15f);
    // Half speed makes 0.575 s of 1.15 s, so X is 5.75. The unscaled count comes to 5.75 as well,
    // 1.15 s out of 2, and is rounded to 6, not cut to 5.
    EXPECT_NEAR(X(), 5.75f, Close);
    EXPECT_EQ(count, 6);
}

TEST_F(TweenTest, IsFoundByTargetOrIdButNotByOwner) {
    const Tween outer = Sequence(*Director).Id("Hand").Append(MoveX(10, 1)).AppendInterval(1);
    // Director owns the sequence, but no tween in it changes Director, so a search by target finds
    // nothing to kill.
    KillTweens(Director);
    EXPECT_FALSE(IsTweening(Director));
    EXPECT_TRUE(IsTweening(Box));

    // This takes the move out of the sequence, which itself runs on through its interval.
    KillTweens(Box);
    Step();
    EXPECT_EQ(X(), 0);
    EXPECT_TRUE(IsTweening(GetEngine(), "Hand"));
    // A paused tween does not count as tweening, yet killing by id still reaches it.
    outer.Pause();
    EXPECT_FALSE(IsTweening(GetEngine(), "Hand"));
    KillTweens(GetEngine(), "Hand");
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(TweenTest, EndsSilentlyWithItsOwnerAndLikeAKillWithItsTarget) {
    SceneObject& other = Create();
    // Its owner goes first, which ends the sequence and the step inside it without any callback.
    Sequence(other).Append(TweenScale(Director, 2, 1).OnKill(Say("wrong"))).OnKill(Say("wrong"));
    // Owned by Director but moving Box: losing the target calls OnKill, though not OnComplete.
    MoveX(10, 1).OwnedBy(*Director).OnComplete(Say("wrong")).OnKill(Say("lost its target"));
    Step();
    other.Destroy();
    Box->Destroy();
    StepSeconds(2);
    EXPECT_THAT(Story, ElementsAre("lost its target"));
    // One frame of the scaling ran before the owner went, and nothing after it.
    EXPECT_LT(Director->LocalScale().X, 1.1f);
    EXPECT_THROW(MoveX(1, 1), std::logic_error);
}

TEST_F(TweenTest, ItsCallbackMayUnloadTheSceneUnderIt) {
    LoadScene("Popup", "[{name: Panel, tag: Panel}]");
    SceneObject& panel = *GetEngine().Scenes().FindWithTag("Panel");
    const Tween tween = Sequence(panel)
                            .Append(TweenScale(panel, 2, 1))
                            .InsertCallback(0.1f, [this] { GetEngine().Scenes().Unload("Popup"); })
                            .OnKill(Say("wrong"));
    StepSeconds(0.5f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_THAT(Story, IsEmpty());
}

TEST_F(TweenTest, HoldsASharedOwnerUntilItEnds) {
    auto command = std::make_shared<SharedOwner>(GetEngine());
    const std::weak_ptr watched = command;
    // The exchanged pointer is a temporary that dies at the end of this statement. From then on
    // the tween alone keeps the owner alive.
    const Tween tween = MoveX(1, 0.5f).OwnedBy(*std::exchange(command, nullptr)).OnComplete(Say("done"));
    StepSeconds(0.5f);
    EXPECT_THAT(Story, ElementsAre("done"));
    EXPECT_TRUE(watched.expired());
}

TEST_F(TweenTest, DoesNotFollowAnObjectIntoItsNextLifeOutOfAPool) {
    const Template source = GetEngine().Assets().ParseTemplate("name: Piece", "Piece");
    SceneObject& piece = Spawn(source);
    // This scaling is still waiting when the piece goes back to the pool. It was meant for the
    // piece's earlier life, so it is passed over and the sequence completes without it.
    Sequence(*Director).AppendInterval(0.1f).Append(TweenScale(piece, 5, 1)).OnComplete(Say("done"));
    Sequence(piece).AppendCallback([&] { Despawn(piece); }).AppendCallback(Say("wrong"));
    Step();
    // Without this the test would prove nothing: the pool has to hand out the very same object
    // again.
    ASSERT_EQ(&Spawn(source), &piece);
    StepSeconds(2);
    EXPECT_EQ(piece.LocalScale(), Vector2::One());
    EXPECT_THAT(Story, ElementsAre("done"));
}

TEST_F(TweenTest, AwaitingGoesOnHoweverItEnds) {
    // An empty tween does not suspend, so the callback runs before any step.
    AwaitThen(*Director, Tween(), Say("empty"));
    // The tween's own callback comes before the task that awaits it goes on.
    AwaitThen(*Director, MoveX(1, 0.5f).OnComplete(Say("complete")), Say("after complete"));
    AwaitThen(*Director, TweenScale(Box, 2, 9).Id("long"), Say("after kill"));
    AwaitThen(*Director, TweenRotation(Box, 720, 9), Say("after the owner"));
    // Here the task itself belongs to Box and ends with it, unlike the line above, where just the
    // tween does.
    AwaitThen(*Box, TweenScale(Director, 2, 1), Say("wrong"));
    StepSeconds(0.5f);
    KillTweens(GetEngine(), "long");
    Box->Destroy();
    StepSeconds(1);
    EXPECT_THAT(Story, ElementsAre("empty", "complete", "after complete", "after kill", "after the owner"));
}

TEST_F(TweenTest, ACurveIsWalkedAtAnEvenSpeed) {
    // The start is the box's place at the origin. The second control point lies on the end, where
    // an unadjusted curve would slow down towards a stop.
    TweenAlongCurve(Box, {0, 8}, {10, 0}, {10, 0}, 1).Ease(Ease::Linear);
    std::vector<float> strides;
    float highest = 0;
    for (int leg = 0; leg < 20; ++leg) {
        const Vector2 before = Box->WorldPosition();
        Step(3);
        strides.push_back(Distance(before, Box->WorldPosition()));
        highest = std::max(highest, Box->WorldPosition().Y);
    }
    EXPECT_THAT(strides, testing::Each(testing::FloatNear(strides.front(), 0.03f)));
    // The height is 3(1 - t)^2 t * 8, greatest at t = 1/3, which gives 8 * 4 / 9. The tolerance
    // allows for looking at it only every third frame.
    EXPECT_NEAR(highest, 8 * 4 / 9.0f, 0.05f);
    EXPECT_EQ(Box->WorldPosition(), (Vector2{10, 0}));
}

TEST_F(TweenTest, PunchesAndShakesSwingAndComeToRest) {
    Box->SetLocalPosition({3, 4});
    PunchScale(Box, 0.2f, 1, {.Vibrato = 1});
    // No randomness keeps the shake on its line, so Y must stay exactly 4 throughout.
    ShakePosition(Box, {20, 0}, 1, {.Vibrato = 20, .Randomness = 0});
    ShakeRotation(Box, 30, 0.5f, {.Vibrato = 3});
    std::vector<float> scales, sideways, turns;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        scales.push_back(Box->LocalScale().X);
        sideways.push_back(X() - 3);
        turns.push_back(Box->LocalRotation());
        EXPECT_EQ(Box->LocalPosition().Y, 4);
    }
    EXPECT_NEAR(std::ranges::max(scales), 1.2f, Close);
    EXPECT_NEAR(std::ranges::max(sideways), 20, 1);
    // The swing back reaches 19 and not 20, as the strength fades over time.
    EXPECT_NEAR(std::ranges::min(sideways), -19, 1);
    EXPECT_GT(std::ranges::max(turns), 20);
    EXPECT_LT(std::ranges::min(turns), -10);
    // At the end no remainder of the swings may be left in position, rotation or scale.
    EXPECT_EQ(Box->LocalToParent(), Affine::From({3, 4}));
}

TEST_F(TweenTest, RunningAllocatesNothing) {
    Sequence(*Box).Append(MoveX(5, 0.1f)).AppendCallback([] {}).Join(PunchScale(Box, 1, 0.1f)).LoopForever();
    TweenAlongCurve(Director, {1, 1}, {2, 2}, {3, 0}, 0.2f).Delay(0.1f).OnComplete([] {});
    // The first frame, in which the tweens start, is not counted. The second that is counted
    // covers many laps of the sequence and the end of the curve.
    Step();
    EXPECT_EQ(Testing::AllocationsOf([this] { StepSeconds(1); }), 0u);
}

TEST_F(SequenceTest, PlacesItsStepsByAppendJoinAndInsert) {
    // The delay inside a placed sequence stays part of it: the move back begins half a second
    // after the place it is given.
    const Tween inner = Sequence(*Box).Delay(0.5f).Append(MoveX(0, 0.5f));
    // In the sequence's own time the move takes 0 to 1 with the scaling beside it, the interval
    // lasts to 1.5, inner to 2.5, and the turn from 2 to 4. Its delay puts one second in front, so
    // it ends after 5 seconds.
    const Tween outer = Sequence(*Box)
                            .Delay(1)
                            .Append(MoveX(10, 1))
                            .Join(TweenScale(Box, 3, 0.5f))
                            .AppendInterval(0.5f)
                            .Append(inner)
                            .Insert(2, TweenRotation(Box, 720, 2).Ease(Ease::Linear));
    StepSeconds(1.5f);
    EXPECT_NEAR(X(), 5, Close);
    EXPECT_EQ(Box->LocalScale().X, 3);
    // That is 2.25 in the sequence's time, halfway through the move from 10 back to 0.
    StepSeconds(1.75f);
    EXPECT_NEAR(X(), 5, Close);
    StepSeconds(1.25f);
    // At 3.5 the turn is 1.5 of its 2 seconds along: 720 * 0.75 = 540.
    EXPECT_NEAR(Box->LocalRotation(), 540, 0.1f);
    StepSeconds(0.5f);
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, OneLongStepKeepsEveryCallbackInOrderAndInItsMoment) {
    const auto sayX = [this] { Story.push_back(fmt::format("{:.1f}", X())); };
    Sequence(*Box)
        .AppendCallback(Say("first"))
        .Append(MoveX(10, 1).OnComplete(Say("moved")))
        .AppendCallback([this] {
            // The next move has to set out from here, so its middle is 25; starting from 10 it
            // would be 20.
            Box->SetLocalPosition({20, 0});
        })
        .Append(MoveX(30, 1))
        .InsertCallback(1.5f, sayX)
        .InsertCallback(0.5f, sayX)
        .Loops(2)
        .OnComplete(Say("end"))
        .Complete();
    // The second lap says 5.0 again, as the first move goes back to the start value it found in
    // the first lap.
    EXPECT_THAT(Story, ElementsAre("first", "5.0", "moved", "25.0", "first", "5.0", "moved", "25.0", "end"));
    EXPECT_EQ(X(), 30);
}

TEST_F(SequenceTest, CompletesWhetherATweenIsKilledBeforeOrAfterGoingIn) {
    // One tween is killed before it is placed and the other afterwards. In both cases the sequence
    // goes on to its completion and X is untouched.
    const Tween early = MoveX(10, 5);
    const Tween late = MoveX(20, 0.5f);
    early.Kill();
    Sequence(*Box).Append(early).OnComplete(Say("without early"));
    Sequence(*Box).Append(late).OnComplete(Say("without late"));
    late.Kill();
    StepSeconds(0.5f);
    EXPECT_THAT(Story, ElementsAre("without early", "without late"));
    EXPECT_EQ(X(), 0);
}

TEST_F(SequenceTest, RunsOnItsOwnEaseAndBackwards) {
    Sequence(*Box)
        .Append(MoveX(10, 1))
        .AppendCallback(Say("half"))
        .Append(MoveX(30, 1))
        .Ease(Ease::InQuad)
        .Loops(3, Loop::BackAndForth);
    // The ease bends the whole lap of two seconds: halfway through, 0.5^2 * 2 = 0.5 s of the steps
    // are done and X is 5. The way back mirrors this.
    for (const float expected : {5, 30, 5, 0, 5, 30}) {
        StepSeconds(1);
        EXPECT_NEAR(X(), expected, Close);
    }
    // The callback is heard in the first and third laps, but not in the second, which runs
    // backwards.
    EXPECT_THAT(Story, ElementsAre("half", "half"));
}

TEST_F(SequenceTest, LoopsIncrementallyWithWhatIsInIt) {
    Sequence(*Box).Append(MoveX(10, 1)).AppendCallback(Say("lap")).Loops(3, Loop::Incremental);
    // The checks fall at 0.5, 1.5, 2.5 and 3.5 seconds; the last comes after the end and finds 3 *
    // 10.
    for (const float expected : {5, 15, 25, 30}) {
        StepSeconds(0.5f);
        EXPECT_NEAR(X(), expected, Close);
        StepSeconds(0.5f);
    }
    EXPECT_THAT(Story, ElementsAre("lap", "lap", "lap"));

    Box->SetLocalPosition({});
    // The increment must also reach a tween that sits in a sequence within the sequence.
    Sequence(*Box).Append(Sequence(*Box).Append(MoveX(10, 1))).Loops(2, Loop::Incremental).Complete();
    EXPECT_NEAR(X(), 20, Close);
}

TEST_F(SequenceTest, ACallbackMayKillCompleteOrRewindItOrThrow) {
    using Action = std::function<void(const Tween&)>;
    // The numbers are the final X and how many of "next" and "end" are heard. Rewinding also stops
    // the sequence, or the callback would come round again.
    const std::tuple<Action, float, std::size_t> cases[] = {
        {[](const Tween& self) { self.Kill(); }, 10, 0},
        {[](const Tween& self) { self.Complete(); }, 20, 2},
        {[](const Tween& self) { self.Rewind(); }, 0, 0},
        {[](const Tween&) { throw std::runtime_error("broken"); }, 20, 2},
    };
    for (const auto& [action, x, calls] : cases) {
        Box->SetLocalPosition({});
        Story.clear();
        const Sequence sequence(*Box);
        // The callback holds its own copy of the handle, through which it acts on the sequence
        // that is calling it.
        sequence.Append(MoveX(10, 0.1f)).AppendCallback([&act = action, sequence] { act(sequence); });
        sequence.AppendCallback(Say("next")).Append(MoveX(20, 0.1f)).OnComplete(Say("end"));
        StepSeconds(1);
        EXPECT_EQ(X(), x);
        EXPECT_EQ(Story.size(), calls);
    }
    // The error of the throwing callback is logged once and the sequence carries on to its end.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(SequenceTest, WrongUseThrows) {
    const Sequence sequence(*Box);
    const Tween placed = MoveX(1, 1);
    sequence.Append(placed);
    // A tween has room in one place only, and a sequence cannot hold itself or a step without an
    // end.
    EXPECT_THROW(sequence.Append(placed), std::logic_error);
    EXPECT_THROW(sequence.Append(sequence), std::logic_error);
    EXPECT_THROW(sequence.Append(MoveX(1, 1).LoopForever()), std::logic_error);
    // Once placed, a tween's timing belongs to the sequence and can no longer be changed from
    // outside.
    EXPECT_THROW(placed.Delay(1), std::logic_error);
    EXPECT_THROW(placed.Pause(), std::logic_error);
    // The first tick starts the sequence. After that it takes no more steps and cannot be placed
    // in another.
    Step();
    EXPECT_THROW(sequence.AppendInterval(1), std::logic_error);
    EXPECT_THROW(Sequence(*Box).Append(sequence), std::logic_error);
}

} // namespace
} // namespace Platform::Engine::TweenTests
