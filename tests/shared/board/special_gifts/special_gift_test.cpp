/*
 * Checks the gifts added at the start of a turn until three lie on the board. Each test controls
 * the random draws and then looks at the SpecialGiftsAdded message, the gifts on the board or the
 * number of draws used. The results depend on the order of draws, so one draw more or less in the
 * gift code shifts every later cell and kind.
 */
#include <gmock/gmock.h>

#include "platform/core/lists.h"
#include "shared/state/board/special_gift_model.h"
#include "tests/support/simulation/turn_steps.h"

namespace Testing {
namespace {

using enum GameplayMessageType;
using testing::ElementsAre;
using testing::IsEmpty;

/// Plays the start of the next turn, with the counted draws back at their beginning.
std::vector<std::string> GiftsOfNextTurn(TestSimulation& game) {
    game.Forget();
    // Has to come before the turn is passed, because the turn's start makes the draws that the
    // tests expect.
    game.Random().SyncSeed(0);
    PassTurn(game);
    // No message is sent when no gift is added, and reading the first one would then fail.
    if (game.Sent<SpecialGiftsAdded>().empty()) return {};
    return Platform::Transformed(*game.Sent<SpecialGiftsAdded>().at(0), [&](const SpecialGiftModel& gift) {
        return fmt::format("{} {}", game.Context().GetEntityWithPieceId(gift.PieceId).pieceIndex().Value,
                           gift.SpecialPieceType);
    });
}

TEST(SpecialGifts, EveryTurnStartsWithThreeOfDifferentKinds) {
    TestSimulation game({.Mode = GameMode::SpecialGifts});
    game.Start();
    EXPECT_EQ(game.Context().GetGroup(ServerMatcher::SpecialGift()).Count(), 3U);
    // Three gifts are still on the board, so the new turn adds none and draws nothing.
    EXPECT_THAT(GiftsOfNextTurn(game), IsEmpty());
    EXPECT_EQ(game.Random().GetRandomUseCount(), 0);

    // The draws begin 0.726, 0.817, 0.768, 0.558, 0.206, 0.559, 0.906, 0.442, 0.978.
    game.SetBoard({". . . . . . ."});
    // Each gift takes three draws: column, row and kind. 0.726 and 0.817 of 7 give 5-5 and 0.768
    // the bomb; 0.558 and 0.206 give 3-1 and 0.559 the rocket; 0.906 and 0.442 give 6-3 and 0.978
    // the lightning.
    EXPECT_THAT(GiftsOfNextTurn(game), ElementsAre("5-5 Bomb", "3-1 VerticalRocket", "6-3 Lightning"));

    // A pick on a gift draws no kind, so the cells after 5-5 are now 5-3 and 1-3.
    game.PieceAt({6, 3}).isSpecialGift(false);
    // Two gifts are left, so one is added. After the failed pick, 0.768 and 0.558 give 5-3, and
    // 0.206 decides the kind.
    EXPECT_THAT(GiftsOfNextTurn(game), ElementsAre("5-3 Propeller"));
}

TEST(SpecialGifts, HolesAndSpecialPiecesAreFailedPicksOfWhichAThousandAreMade) {
    TestSimulation game({.Mode = GameMode::SpecialGifts, .IsServer = false});
    game.Send<StartGame>();
    game.Tick();
    for (const ServerEntity& piece : game.Context().GetEntities(ServerMatcher::Piece())) {
        piece.AddSpecialPiece(SpecialPieceType::Bomb);
    }
    // 5-5 is the first cell drawn, so the hole is among the picks.
    game.PieceAt({5, 5}).Destroy();
    game.Random().SyncSeed(0);
    game.Send<TurnStarted>();
    game.Tick();

    // 1000 picks of two draws each: a failed pick never gets to the draw of a kind.
    EXPECT_EQ(game.Random().GetRandomUseCount(), 2000);
    EXPECT_TRUE(game.Context().GetGroup(ServerMatcher::SpecialGift()).IsEmpty());
}

TEST(SpecialGifts, ATurnThatARebuildStartsDrawsNone) {
    TestSimulation game({.Mode = GameMode::SpecialGifts, .IsServer = false});
    game.Send<StartGame>();
    game.Settle();
    const int draws = game.Random().GetRandomUseCount();
    // Starts a turn as in play, but with the round marked as synced with the server, and that mark
    // keeps gifts from being drawn.
    game.Context().roundEntity().isTurnStarted(true);
    game.Context().roundEntity().isSyncedWithServer(true);
    game.Settle();

    EXPECT_EQ(game.Random().GetRandomUseCount(), draws);
}

} // namespace
} // namespace Testing
