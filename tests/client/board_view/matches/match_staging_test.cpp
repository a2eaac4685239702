/*
 * Checks how a match event is staged: which effects are requested, with what delays, and which
 * sounds, counters and events go with them. Most tests lay out a board, swap two pieces and stop
 * as soon as the match event has been played, when the requests are still waiting and their delays
 * can be compared. Expected times are built from the same timing settings that the client uses, so
 * retuning those does not break the tests. The last ones send messages from the rules instead,
 * including incomplete ones.
 */
#include "client/app/data/piece_variables_container.h"
#include "client/board_view/matches/potential_move_event.h"
#include "client/match/tools/tool_events.h"
#include "client/match/turns/turn_events.h"
#include "shared/state/match/match_group_model.h"
#include "tests/client/board_view/effects/effects_fixture.h"

namespace Game::Gameplay {
namespace {

using Audio::AudioKey;
using testing::SizeIs;

class MatchStaging : public EffectsFixture {
protected:
    // Delays are sums of floats, so they are compared with this much slack.
    static constexpr float Tolerance = 1e-4f;

    void StartWith(const std::string& above, std::string_view row) { Start({.Board = Around(above, row)}); }

    // Returns right after the match event was played. Stepping further would use up the requests
    // that the tests want to read.
    void SwapAndAwaitMatch() {
        Swap(AboveMiddle, Middle);
        AwaitPlayed(BoardEventType::Match);
    }

    /// The waiting requests for an effect.
    std::vector<GameEntity> Requests(PoolTypes type) {
        std::vector<GameEntity> requests;
        for (const GameEntity& request : Board().GetEntities(GameMatcher::InstantVfx())) {
            if (request.instantVfx().PoolType == type) requests.push_back(request);
        }
        return requests;
    }

    /// The seconds until the piece that stood on a cell explodes.
    float BurstTime(PieceIndex cell) {
        for (const GameEntity& request : Board().GetEntities(GameMatcher::InstantVfx())) {
            // The glow is requested on the same cell as the burst, so it is passed over; otherwise
            // its delay might be returned instead.
            const bool isBurst = request.instantVfx().PoolType != PoolTypes::PieceDestroyGlow;
            if (isBurst && request.instantVfx().Position == PositionOf(cell)) return request.delay().Value;
        }
        // Fails loudly, because a missing burst returned as 0 could pass for an early one.
        throw std::runtime_error("Nothing bursts on " + cell.ToString());
    }

    const Containers::PieceVariablesContainer& Pieces() {
        return Containers::PieceVariablesContainer::Instance(GetEngine());
    }
    GameEntity Counters() { return Board().countContainerEntity(); }
};

TEST_F(MatchStaging, FourPiecesSlideIntoTheirRocketAndEarnAMove) {
    StartWith("R", ". R R . R . .");
    const auto& sounds = Watch(EventNames::PlayAudio);
    const auto& extraMoves = Watch(EventNames::ExtraMoveReceived);
    // The row has reds in columns 1, 2 and 4, and the swap fills column 3. Column 1 is two cells
    // from the middle and has the longest way to slide.
    const GameEntity outermost = PieceAt({1, 3});
    // Kept apart from the entity, which is already destroyed when the view's place is checked.
    SceneObject& view = outermost.view().Instance->GetSceneObject();

    SwapAndAwaitMatch();
    EXPECT_TRUE(PieceAt(Middle).hasSpecialPiece() && PieceAt(Middle).hasView());
    EXPECT_EQ(CountSounds(sounds, AudioKey::Match), 1);
    ASSERT_THAT(extraMoves, SizeIs(1));
    EXPECT_TRUE(extraMoves.front().As<ExtraMoveEvent>().IsPlayerTurn);
    EXPECT_GE(Counters().totalBasicMatch().Count, 1); // Cascades count too.
    EXPECT_EQ(Counters().totalSpecialPieceCreated().Count, 1);
    EXPECT_EQ(Counters().totalVerticalRocketCreated().Count, 1);

    // The entity turns false once it is destroyed, and by then its view must have arrived at the
    // rocket.
    StepUntil([&] { return !outermost; });
    EXPECT_THAT(view.WorldPosition(), Testing::IsNear(PositionOf(Middle), 0.05f));

    StepSeconds(Timings().ExtraMoveDespawnDuration);
    EXPECT_EQ(CountSounds(sounds, AudioKey::ExtraMove), 1);
}

TEST_F(MatchStaging, ARocketTakesItsRowCellByCellAndSetsTheNextOneOffLater) {
    StartWith("R-", ". R R . . . Y*");
    const auto& sounds = Watch(EventNames::PlayAudio);
    SwapAndAwaitMatch();

    const float launch = Timings().GetSpecialPieceProperty(SpecialPieceType::HorizontalRocket).DisposeVfxDelay +
                         Pieces().PieceScaleDownTime;
    // The bomb is set off by the rocket and is thus one order later, which adds one
    // VfxDelayPerOrder to its own delay.
    const float blast = Timings().GetSpecialPieceProperty(SpecialPieceType::Bomb).DisposeVfxDelay +
                        Pieces().PieceScaleDownTime + Timings().VfxDelayPerOrder;
    EXPECT_NEAR(BurstTime(Middle), launch, Tolerance);
    // Column 0 is three cells from the rocket in column 3, so it bursts three distance delays
    // after the launch.
    EXPECT_NEAR(BurstTime({0, 3}), launch + 3 * Timings().DelayPerDistanceForRockets, Tolerance);
    // The bomb's cell is also three columns away, but it follows the bomb's time and not the
    // rocket's.
    EXPECT_NEAR(BurstTime({6, 3}), blast, Tolerance);
    // Two rows above the bomb and out of the rocket's reach. It bursts together with the bomb, as
    // a blast has no delay by distance.
    EXPECT_NEAR(BurstTime({6, 5}), blast, Tolerance);
    EXPECT_EQ(CountSounds(sounds, AudioKey::Rocket), 1);
    EXPECT_EQ(CountSounds(sounds, AudioKey::Bomb), 1);
}

TEST_F(MatchStaging, TheRivalsMatchCountsOnlyForItsSpecialPieceAndScoresOnTheirSide) {
    Start({.DoIStart = false, .Board = Around("R*", ". R R . . . .")});
    const auto& points = Watch(EventNames::UpdateScore);
    SwapAndAwaitMatch();

    // A rival's match must not add to my matches, yet the bomb it sets off is counted.
    EXPECT_EQ(Counters().totalBasicMatch().Count, 0);
    EXPECT_EQ(Counters().totalBombDestroyed().Count, 1);
    // To the player who did not start, the rules' red is blue.
    EXPECT_THAT(Requests(PoolTypes::BluePieceDisposeVfx), SizeIs(2));

    // The points are announced later than the match, so the test steps on until the first arrives.
    StepUntil([&] { return !points.empty(); });
    EXPECT_FALSE(points.front().As<ScoreUpdateEvent>().IsPlayerTurn);
}

TEST_F(MatchStaging, TwoRocketsCrossOnTheCellWhereTheyMet) {
    StartWith("R|", ". . . B| . . .");
    SwapAndAwaitMatch();

    for (const auto type : {PoolTypes::HorizontalRocketExplosionVFX, PoolTypes::VerticalRocketExplosionVFX}) {
        ASSERT_THAT(Requests(type), SizeIs(1));
        EXPECT_EQ(Requests(type).front().instantVfx().Position, PositionOf(Middle));
    }
    // Columns 0 and 2 are three cells and one cell from the middle. Taking the difference cancels
    // the launch delay they share and leaves two distance delays.
    EXPECT_NEAR(BurstTime({0, 3}) - BurstTime({2, 3}), 2 * Timings().DelayPerDistanceForRockets, Tolerance);
    EXPECT_EQ(Counters().totalRocketDestroyed().Count, 2);
}

TEST_F(MatchStaging, TwoBombsMakeOneExplosion) {
    StartWith("R*", ". . . B* . . .");
    SwapAndAwaitMatch();

    // The pair is replaced by the big explosion; an ordinary one beside it would mean that a bomb
    // also went off by itself.
    EXPECT_THAT(Requests(PoolTypes::BigBombExplosionVFX), SizeIs(1));
    EXPECT_THAT(Requests(PoolTypes::BombExplosionVFX), SizeIs(0));
}

TEST_F(MatchStaging, RaysJoinCellsEvenOfPiecesThatHaveFallenAndNoPieceGoesBeforeItsRayArrives) {
    StartWith("R!", ". . . B! . . .");
    // As after a fall, which leaves a piece's Position behind. Edited in place, it moves no view.
    for (const GameEntity& piece : Board().GetEntities(GameMatcher::Piece())) piece.position().Value = {-50, 50};
    SwapAndAwaitMatch();

    // Having a destination as well as a position is what marks a ray here.
    const auto rays =
        Board().GetEntities(GameMatcher::AllOf(GameMatcher::DestinationPosition(), GameMatcher::Position()));
    // Guards the loop below, which would pass without checking anything if there were no rays.
    ASSERT_THAT(rays, SizeIs(testing::Ge(20)));
    for (const GameEntity& ray : rays) {
        // Turns the ray's end back into a cell by dividing by the tile width: an end two widths
        // along X is column 2. Rounding absorbs the float error that a plain cast would turn into
        // the cell before.
        const Vector2 target = ray.destinationPosition().Value.Flat() / Pieces().TileWidth;
        const PieceIndex cell{static_cast<int>(std::lround(target.X)), static_cast<int>(std::lround(target.Y))};
        const float arrival = ray.delay().Value + Timings().LightningRayFlyDuration;

        EXPECT_EQ(ray.position().Value, PositionOf(Middle));
        // The piece may shrink only once the ray is there, so its burst comes at least one
        // shrinking time after the arrival.
        EXPECT_GE(BurstTime(cell) + Tolerance, arrival + Pieces().PieceScaleDownTime);
    }
}

TEST_F(MatchStaging, APieceThatABoosterAndItsRocketBothHitWaitsForTheBoosterOnce) {
    // The rocket stands at {2, 2}, in the top row of the picture, so {4, 2} lies in its path.
    Start({.MyBooster = BoosterType::MrX, .Board = {{". . R- . . . .", ". . . . . . Y", ". . . . Y Y ."}}});
    UseBooster();
    AwaitPlayed(BoardEventType::Match);

    // Both the booster and the rocket delay this piece. If the booster's wait were added for each
    // of them, the burst would come after this limit.
    EXPECT_LT(BurstTime({4, 2}), Delays.GetDelayForBooster(BoosterType::MrX) + Delays.MatchDelay);
}

TEST_F(MatchStaging, TheHammerIsDoneWhenItsEffectIs) {
    Start({});
    const auto& completions = Watch(EventNames::HammerCompleted);
    UseTool(ToolType::Hammer, Middle);
    AwaitPlayed(BoardEventType::Match);

    // Two frames before the end nothing may be announced; the four steps below go two frames past
    // it.
    StepSeconds(Timings().HammerVfxDuration - 2 * FrameSeconds);
    EXPECT_THAT(completions, SizeIs(0));
    Step(4);
    ASSERT_THAT(completions, SizeIs(1));
    EXPECT_TRUE(completions.front().As<HammerCompletedEvent>().IsUser);
}

TEST_F(MatchStaging, SharedAndUnknownPiecesDoNotStopAGroup) {
    constexpr int Unknown = 9999;
    Start({});
    const GameEntity shared = PieceAt({0, 0});
    const int sharedId = shared.pieceId().Value;
    // Both matches list an id that does not exist and the same shared piece, and differ only in
    // their third piece and in the bomb they create.
    const auto creating = [&](int id, PieceIndex cell) {
        return MatchModel{.PlayerId = MyId,
                          .PieceIds = {Unknown, sharedId, PieceAt(cell).pieceId().Value},
                          .CreatedSpecialPiece = PieceInfoModel{
                              .Id = id, .PieceIndex = cell, .Color = PieceColor::Red, .Type = SpecialPieceType::Bomb}};
    };
    // By the time the second match is handled, the first has already taken the shared piece.
    SendFromRules<GameplayMessageType::MatchAdded>(
        MatchGroupModel{.Matches = {creating(900, {1, 0}), creating(901, {0, 1})}});
    AwaitPlayed(BoardEventType::Match);

    EXPECT_TRUE(shared.isMarkedForDispose());
    // The second match still has to create its bomb, in spite of the unknown and the already taken
    // piece.
    EXPECT_EQ(PieceAt({0, 1}).pieceId().Value, 901);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("9999")));
}

TEST_F(MatchStaging, OnlyAHintThatNamesAMoveIsPassedOn) {
    Start({});
    const auto& hints = Watch(EventNames::PotentialMoveFound);
    // An empty hint is a valid message that says there is no move, and it must raise no event;
    // only the second one is counted below.
    SendFromRules<GameplayMessageType::PotentialMoveFound>(std::nullopt);
    SendFromRules<GameplayMessageType::PotentialMoveFound>(PotentialMoveModel{.SourceIndex = Middle});
    Settle();

    ASSERT_THAT(hints, SizeIs(1));
    EXPECT_EQ(hints.front().As<PotentialMoveEvent>().PotentialMoveModel.SourceIndex, Middle);
}

} // namespace
} // namespace Game::Gameplay
