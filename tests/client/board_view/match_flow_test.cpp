/*
 * Covers what the board shows around a match: score totals, the wave after the round banner, the
 * finale in which the pieces change along a spiral, and gifts that turn a plain piece into a
 * special one. Messages are sent as if from the rules, or events are queued or fired directly, and
 * the tests then step the client and look at the pieces' art, animations and places. Cases that
 * loop leave the match at the end of each pass, so that the next Start begins afresh.
 */
#include "client/board_view/game_end/spiral.h"
#include "client/board_view/score/score_events.h"
#include "shared/state/board/special_gift_model.h"
#include "shared/state/game/game_result_model.h"
#include "tests/client/board_view/board_view_fixture.h"

namespace Game::Gameplay {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::IsNear;

class MatchFlow : public BoardViewFixture {
protected:
    // The rules name the piece by id, not by cell, so the id is looked up first. The piece is
    // fetched again once the board is still.
    GameEntity GiveBomb(PieceIndex cell) {
        SendFromRules<Kind::SpecialGiftsAdded>(std::vector<SpecialGiftModel>{{IdAt(cell), SpecialPieceType::Bomb}});
        AwaitStillBoard();
        return PieceAt(cell);
    }

    int CountShowing(std::string_view art) {
        const auto pieces = Board().GetEntities(GameMatcher::Piece());
        return static_cast<int>(std::ranges::count(pieces, art, &ArtOf));
    }

    static bool Glows(const GameEntity& piece) { return ViewOf(piece).Child("GiftGlow").IsActive(); }
};

TEST_F(MatchFlow, AScoreIsATotal) {
    Start();
    const auto& totals = Watch(EventNames::TotalScoreUpdate);
    // The first number is the new total and the second what was just added: the score becomes 40,
    // not 43.
    SendFromRules<Kind::PlayerScoreAdded>(PlayerScoreModel{MyId, 40, 3});
    // An unknown player must only log an error; the single total event below shows that nothing is
    // announced for it.
    SendFromRules<Kind::PlayerScoreAdded>(PlayerScoreModel{"nobody", 7, 7});
    Settle();
    EXPECT_EQ(Board().myPlayerEntity().totalScore().Value, 40);
    ASSERT_EQ(totals.size(), 1);
    EXPECT_EQ(totals.at(0).As<TotalScoreUpdatedEvent>().PlayerScoreModel.AddedScore, 3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not find player with id nobody")));
}

TEST_F(MatchFlow, TheWaveComesFromTheSideOfWhoeverHasTheTurnAndDimsTheRivalsBoard) {
    for (const bool isMyTurn : {true, false}) {
        Start({.DoIStart = isMyTurn});
        const auto& completions = Watch(EventNames::PieceAnimationCompleted);
        // The wave crosses the columns from 0 to 6 in my turn and from 6 to 0 in the rival's.
        const GameEntity first = PieceAt({isMyTurn ? 0 : 6, 3});
        const GameEntity last = PieceAt({isMyTurn ? 6 : 0, 3});
        Fire(EventNames::RoundBannerAnimationCompleted);
        // At 0.3 seconds the wave has reached the near side only; at 0.7 it is at the far one.
        StepSeconds(0.3f);
        EXPECT_TRUE(Plays(first, "Bounce"));
        EXPECT_FALSE(Plays(last, "Bounce"));
        EXPECT_EQ(SpriteOf(last).Saturation(), isMyTurn ? 1 : 0.5f);
        EXPECT_EQ(completions.size(), 0);

        StepSeconds(0.4f);
        EXPECT_TRUE(Plays(last, "Bounce"));
        // One event for the whole wave, not one for each piece.
        EXPECT_EQ(completions.size(), 1);
        LeaveMatch();
    }
}

TEST(Spiral, RunsClockwiseInwardsOverAnyShape) {
    using Cells = std::vector<PieceIndex>;
    // Y grows upwards, so the path climbs the left side, crosses the top, comes down the right and
    // ends in the middle.
    EXPECT_EQ(GetSpiralPieceIndices(3, 3),
              (Cells{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}, {1, 1}}));
    for (int width = 1; width <= 8; ++width) {
        for (int height = 1; height <= 8; ++height) {
            const Cells cells = GetSpiralPieceIndices(width, height);
            EXPECT_EQ(cells.size(), width * height);
            // With the right count and no repeats, no cell is visited twice. Single rows and
            // columns are the sizes where a turn could easily run back over its own path.
            EXPECT_EQ(std::set(cells.begin(), cells.end()).size(), cells.size());
        }
    }
}

TEST_F(MatchFlow, TheBoardEndsBlueOnlyForTheWinner) {
    struct Case {
        bool DoIStart;
        // Empty when nobody won, which has to look like a defeat.
        std::optional<Guid> Winner;
        std::string_view Art;
    };
    for (const Case& ending :
         {Case{true, Guid::Parse(MyId), "pieces/drop"}, Case{false, Guid::Parse(MyId), "pieces/drop"},
          Case{true, Guid::Parse(RivalId), "pieces/heart"}, Case{false, {}, "pieces/heart"}}) {
        Start({.DoIStart = ending.DoIStart});
        BoardEvents().QueueGameFinishEvent(GameResultModel{.WinnerId = ending.Winner});
        AwaitPlayed();
        StepSeconds(1);
        EXPECT_EQ(CountShowing(ending.Art), 49);
        LeaveMatch();
    }
}

TEST_F(MatchFlow, TheSpiralSkipsAnEmptyCellAndTakesAGiftInTheMiddleLast) {
    Start({.Mode = GameMode::SpecialGifts});
    const GameEntity gift = GiveBomb({3, 3});
    // The view is reached through its entity, so it has to go before the entity is destroyed.
    ViewOf(PieceAt({0, 1})).Get<PieceController>().Disappear();
    PieceAt({0, 1}).Destroy();
    BoardEvents().QueueGameFinishEvent(GameResultModel{});
    AwaitPlayed();
    // The middle is the last of 49 cells and has 48 before it; at 0.02 seconds a cell that makes
    // 0.96. The empty cell therefore keeps its slot in the timing.
    EXPECT_FLOAT_EQ(gift.delay().Value, 0.96f);
    // The glow goes out at once, although the bomb's art stays until its turn comes.
    EXPECT_FALSE(Glows(gift));

    StepSeconds(0.9f);
    EXPECT_THAT(ArtOf(gift), HasSubstr("bomb"));
    StepSeconds(0.1f);
    // One less than the 49 cells, for the piece that was destroyed.
    EXPECT_EQ(CountShowing("pieces/heart"), 48);
}

TEST_F(MatchFlow, AGiftGetsAGlowingViewAndItsPlainOneHearsNoMoreOfIt) {
    Start({.Mode = GameMode::SpecialGifts, .Board = Testing::BoardPicture{"R . B+ . . . ."}});
    const GameEntity piece = Board().GetEntityWithPieceId(1);
    const PieceIndex cell = piece.pieceIndex().Value;
    SceneObject& plainView = ViewOf(piece);
    // Moves the plain view far from its cell. The new view must start on the cell, while the old
    // one stays at {20, 20} and so shows that it no longer follows the piece.
    piece.ReplacePosition(Vector2{20, 20});
    GiveBomb(cell);
    EXPECT_THAT(ArtOf(piece), HasSubstr("bomb"));
    EXPECT_THAT(PlaceOf(piece), IsNear(MiddleOf(cell)));
    EXPECT_EQ(piece.disposeVfx().Value, PoolTypes::BombExplosionVFX);
    EXPECT_FALSE(plainView.IsActive());
    EXPECT_THAT(plainView.LocalPosition(), IsNear({20, 20}));

    for (const GameEntity& special : Board().GetEntities(GameMatcher::SpecialPiece())) {
        // The board also holds a propeller, which is special but no gift, so both answers occur.
        EXPECT_EQ(Glows(special), special.isSpecialGift());
    }
    EXPECT_GT(ViewOf(piece).Child("GiftGlow/Small").LocalRotation(), 0);
    EXPECT_LT(ViewOf(piece).Child("GiftGlow/Big").LocalRotation(), 0);

    StepSeconds(3);
    // The gift rests for three seconds and then stretches within the next one.
    EXPECT_FALSE(Plays(piece, "Stretch"));
    StepUntil([&] { return Plays(piece, "Stretch"); }, 1);
}

} // namespace
} // namespace Game::Gameplay
