/*
 * Plays switches, falls, shuffles and disposals on a running board and compares the cell that the
 * board state gives a piece with the place where its view stands. Input comes as queued switch
 * events, as messages sent in the rules' name, or as direct calls on a piece's view and the
 * helpers. The state changes early and the views follow over time, so the time stepped before an
 * expectation is part of what is tested.
 */
#include "client/app/audio/audio_events.h"
#include "client/board_view/pieces/dispose_delays.h"
#include "client/board_view/pieces/piece_extensions.h"
#include "client/match/switching/switch_events.h"
#include "client/match/tools/tool_events.h"
#include "shared/state/board/gravity_model.h"
#include "shared/state/board/shuffle_result_model.h"
#include "tests/client/board_view/board_view_fixture.h"

namespace Game::Gameplay {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::IsNear;
using testing::Not;

class PieceMoves : public BoardViewFixture {
protected:
    // The view is found through the piece, so it must be told to disappear before the entity is
    // destroyed.
    void Remove(PieceIndex cell) {
        ViewOf(PieceAt(cell)).Get<PieceController>().Disappear();
        PieceAt(cell).Destroy();
    }
};

TEST_F(PieceMoves, ASwapExchangesCellsAtOnceAndViewsInAQuarterSecond) {
    Start();
    const auto& fingers = Watch(EventNames::OnRivalSwitchAttempt);
    const GameEntity left = PieceAt({2, 2});
    const GameEntity right = PieceAt({3, 2});
    BoardEvents().QueueSwitchEvent({2, 2}, {3, 2}, true, false);
    AwaitPlayed();
    EXPECT_EQ(PieceAt({3, 2}), left);
    EXPECT_EQ(PieceAt({2, 2}), right);

    StepSeconds(0.25f);
    EXPECT_THAT(PlaceOf(left), IsNear(MiddleOf({3, 2})));
    EXPECT_THAT(right.position().Value, IsNear(MiddleOf({2, 2})));
    EXPECT_TRUE(fingers.empty());
}

TEST_F(PieceMoves, TheRivalsRefusedSwapFollowsItsFingerAndComesBack) {
    Start({.DoIStart = false});
    const auto& fingers = Watch(EventNames::OnRivalSwitchAttempt);
    const GameEntity piece = PieceAt({0, 0});
    BoardEvents().QueueSwitchEvent({0, 0}, {1, 0}, false, false);
    AwaitPlayed();
    EXPECT_THAT(fingers.at(0).As<SwitchAttemptEvent>().DestinationPosition, IsNear({1.78f, -1}));

    // The view stays at home at first: it has not moved after 0.15 s, is on the neighbour after
    // 0.42 s and is home again after 0.72 s.
    StepSeconds(0.15f);
    EXPECT_THAT(PlaceOf(piece), IsNear({0, 0}));
    StepSeconds(0.27f);
    EXPECT_THAT(PlaceOf(piece), IsNear(MiddleOf({1, 0}), 0.01f));
    StepSeconds(0.3f);
    EXPECT_THAT(PlaceOf(piece), IsNear({0, 0}));
    EXPECT_EQ(PieceAt({0, 0}), piece);
}

TEST_F(PieceMoves, ACombinationMovesOnlyTheDraggedPiece) {
    Start();
    const GameEntity dragged = PieceAt({0, 0});
    const GameEntity other = PieceAt({0, 1});
    // The dragged piece moves onto its partner, which does not give way, so both views end at {0,
    // 1}.
    BoardEvents().QueueSwitchEvent({0, 0}, {0, 1}, true, true);
    AwaitStillBoard();
    EXPECT_THAT(PlaceOf(dragged), IsNear(MiddleOf({0, 1})));
    EXPECT_THAT(PlaceOf(other), IsNear(MiddleOf({0, 1})));
}

TEST_F(PieceMoves, ASwapRefusedDuringAFallEndsWhereTheFallDoes) {
    Start();
    auto& view = ViewOf(PieceAt({0, 6})).Get<PieceController>();
    view.UpdatePosition(MiddleOf({0, 2}), 0);
    StepSeconds(0.2f);
    // The refusal comes 0.2 s into the fall from row 6 to row 2. The way back must lead to the
    // fall's target, not to the point in the air where the swap began, or the view would be left
    // between cells.
    view.Switch(MiddleOf({1, 2}), true, true);
    StepSeconds(0.6f);
    EXPECT_THAT(view.Object().WorldPosition(), IsNear(MiddleOf({0, 2})));

    view.UpdatePosition(MiddleOf({0, 2}), 0);
    Step();
    EXPECT_FALSE(IsTweening(view)) << "a fall of no distance";
    EXPECT_THAT(view.Object().WorldPosition(), IsNear(MiddleOf({0, 2})));
}

TEST_F(PieceMoves, AColumnLandsFromTheBottomUpAndIsFilledFromAboveTheBoard) {
    Start();
    Remove({0, 4});
    Remove({0, 5});
    const GameEntity top = PieceAt({0, 6});
    const auto& sounds = Watch(EventNames::PlayAudio);
    // Row 6 drops two cells to row 4, and two new pieces enter from rows 7 and 8, above the board,
    // for rows 5 and 6. Id 9999 matches no piece: it is logged, and the rest of the message still
    // takes effect.
    SendFromRules<Kind::GravityApplied>(
        GravityModel{{{IdAt({0, 6}), {0, 6}, {0, 4}, 0}, {9999, {5, 6}, {5, 5}, 0}},
                     {{1000, PieceColor::Red, {0, 7}, {0, 5}, 1}, {1001, PieceColor::Green, {0, 8}, {0, 6}, 2}}});
    AwaitPlayed();
    const GameEntity lastFill = PieceAt({0, 6});
    EXPECT_THAT(PlaceOf(lastFill), IsNear(MiddleOf({0, 8})));
    EXPECT_EQ(ArtOf(lastFill), "pieces/square");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Piece entity with id 9999 not found")));

    // When the lowest piece lands, the last fill must still be on its way, so the column does not
    // arrive as one block.
    StepUntil([&] { return Plays(top, "Land"); }, 0.4f);
    EXPECT_THAT(PlaceOf(top), IsNear(MiddleOf({0, 4})));
    EXPECT_THAT(PlaceOf(lastFill), Not(IsNear(MiddleOf({0, 6}))));
    AwaitStillBoard();
    EXPECT_THAT(PlaceOf(lastFill), IsNear(MiddleOf({0, 6})));
    ASSERT_EQ(sounds.size(), 1);
    EXPECT_EQ(sounds.at(0).As<Audio::AudioEvent>().Key, Audio::AudioKey::Gravity);
}

TEST_F(PieceMoves, AShuffleLocksTheBoardAndSendsAStayingPieceByTheMiddle) {
    Start();
    const auto& completions = Watch(EventNames::ShuffleCompleted);
    const GameEntity first = PieceAt({0, 0});
    const GameEntity second = PieceAt({6, 0});
    const GameEntity staying = PieceAt({0, 6});
    // The ends of row 0 trade places while the third piece keeps its cell. With no distance to
    // cover it would show no movement, so it travels by way of {3, 3}.
    SendFromRules<Kind::BoardShuffled>(
        ShuffleResultModel{true, {{IdAt({0, 0}), {6, 0}}, {IdAt({6, 0}), {0, 0}}, {IdAt({0, 6}), {0, 6}}}});
    StepUntil([this] { return Board().isInteractionLock(); }, 1);
    EXPECT_EQ(PieceAt({6, 0}), first);
    EXPECT_EQ(PieceAt({0, 0}), second);

    // One second after the lock is seen it still holds, and by 1.3 s it is released.
    StepSeconds(1);
    EXPECT_THAT(PlaceOf(staying), IsNear(MiddleOf({3, 3}), 0.2f));
    EXPECT_EQ(PlaceOf(second).Y, 0);
    EXPECT_EQ(std::ranges::count(Backend().Audio().History(), "shuffle", &Sdl::SilentAudio::Played::Name), 1);
    EXPECT_TRUE(Board().isInteractionLock());

    StepSeconds(0.3f);
    EXPECT_FALSE(Board().isInteractionLock());
    const auto& completion = completions.at(0).As<ShuffleCompletedEvent>();
    EXPECT_TRUE(completion.IsUser && completion.IsAutoShuffle);
    AwaitStillBoard();
    EXPECT_THAT(PlaceOf(staying), IsNear(MiddleOf({0, 6})));
    EXPECT_THAT(PlaceOf(first), IsNear(MiddleOf({6, 0})));
}

TEST_F(PieceMoves, ADestroyedPieceFreesItsCellWaitsAndLeavesItsViewFitForAnother) {
    Start();
    const GameEntity piece = PieceAt({1, 1});
    const PieceColor color = piece.piece().Color;
    SceneObject& view = ViewOf(piece);
    // The view was made for the first colour. The later request for that colour must get this same
    // view back, although the entity's colour has changed in between.
    piece.ReplacePiece(color == PieceColor::Red ? PieceColor::Blue : PieceColor::Red);
    PieceExtensions::PreparePieceForDispose(GetEngine(), piece, MyId, 2, 0.3f);
    EXPECT_FALSE(PieceAt({1, 1}));
    EXPECT_FLOAT_EQ(piece.delay().Value, 0.5f);

    // The entity waits 0.5 s and its view 0.2 s more. At 0.65 s the entity is therefore gone while
    // the view still stands at full size.
    piece.ReplaceViewDisposeDelay(0.2f);
    StepSeconds(0.65f);
    EXPECT_FALSE(piece);
    EXPECT_EQ(view.LocalScale(), Vector2::One());
    StepUntil([&view] { return !view.IsActive(); }, 0.3f);

    const GameEntity next =
        PieceExtensions::GetNewPiece(Board(), {1000, {1, 1}, color}, *Driver().Board().Scene.PieceContainer);
    Step();
    EXPECT_EQ(&ViewOf(next), &view);
    EXPECT_THAT(ViewFaults(), testing::IsEmpty());
}

TEST_F(PieceMoves, ARocketsVictimsGoInTheOrderOfItsFlight) {
    Start();
    const GameEntity destroyer = Board().CreateEntity();
    const auto delayFor = [&](SpecialPieceType type) {
        destroyer.ReplaceSpecialPiece(type);
        return SpecialPieceExtensions::GetAdditionalDelayForDestroy(GetEngine(), PieceAt({1, 5}), destroyer, {5, 3});
    };
    // The delay follows the distance along the flight. From {5, 3} to {1, 5} is 4 columns and 2
    // rows, so the horizontal delay is 4 / 2 times the vertical one.
    EXPECT_FLOAT_EQ(delayFor(SpecialPieceType::HorizontalRocket), 4 * delayFor(SpecialPieceType::VerticalRocket) / 2);
    EXPECT_GT(delayFor(SpecialPieceType::VerticalRocket), 0);
    EXPECT_GT(delayFor(SpecialPieceType::Lightning), 0);
    EXPECT_EQ(delayFor(SpecialPieceType::Bomb), 0);
    EXPECT_EQ(SpecialPieceExtensions::GetAdditionalDelayForDestroy(GetEngine(), PieceAt({1, 5}), {}, {5, 3}), 0);
}

TEST_F(PieceMoves, OnlyAPieceOfItsDestroyersColourOutsideABoostersChainChargesABooster) {
    Start();
    // Each call needs a column of its own, because a piece prepared for disposal is no longer
    // found at its cell.
    const auto destroy = [this](int x, PieceColor color, const std::string& destroyer, MatchCreationType chain) {
        const GameEntity piece = PieceAt({x, 0});
        piece.ReplacePiece(color);
        piece.AddPieceDisposeBy(chain, chain);
        PieceExtensions::PreparePieceForDispose(GetEngine(), piece, destroyer, 0, 1);
        Step();
        return piece.isBoosterFillerPiece();
    };
    // Here MyId collects blue and RivalId red. The wrong colour, a chain begun by a booster and an
    // id that belongs to no player each leave the piece without the flag.
    EXPECT_TRUE(destroy(0, PieceColor::Blue, MyId, MatchCreationType::Swipe));
    EXPECT_TRUE(destroy(1, PieceColor::Red, RivalId, MatchCreationType::Swipe));
    EXPECT_FALSE(destroy(2, PieceColor::Red, MyId, MatchCreationType::Swipe));
    EXPECT_FALSE(destroy(3, PieceColor::Blue, MyId, MatchCreationType::Booster));
    EXPECT_FALSE(destroy(4, PieceColor::Blue, "nobody", MatchCreationType::Swipe));
}

} // namespace
} // namespace Game::Gameplay
