/*
 * Makes five kinds of touch that must not swap anything in an online match of two clients. After
 * each one it checks that neither client has counted a swap and that the player whose turn it is
 * can still move. The touches stand in a table as named closures and run in order on one and the
 * same match, so each starts from whatever the ones before it left behind.
 */
#include "tests/support/journey/journey_fixture.h"
#include "tests/support/world/matches.h"

namespace Game::Gameplay {
namespace {

using Testing::MatchPlayer;
using Testing::TestClient;
using StrayTouches = Testing::JourneyFixture;

TEST_F(StrayTouches, ChangeNothingForEitherPlayer) {
    TestClient& ada = BootClient();
    TestClient& ben = BootClient();
    Testing::StartOnlineMatch(*this, {&ada, &ben});
    MatchPlayer& player = ada.Match();
    MatchPlayer& rival = ben.Match();
    ASSERT_TRUE(player.WaitForMove());
    StepUntil([&rival] { return !rival.Board().isInteractionLock(); });

    // Found once and used by two of the touches below; it stays a legal move only because no touch
    // before them swaps a piece.
    const PotentialMoveModel move = player.FindMove();
    // The step after each phase keeps Down, Moved and Up from arriving together.
    const auto secondFinger = [&](PointerPhase phase, PieceIndex cell) {
        ada.Backend().Send(PointerEvent{.Phase = phase, .Pointer = 1, .Position = player.PointOf(cell)});
        Step();
    };
    const std::pair<const char*, std::function<void()>> touches[] = {
        {"from beside the board onto it",
         [&] {
             player.Swipe({-1, 3}, {0, 3});
         }},
        {"off the board",
         [&] {
             player.Swipe({6, 3}, {7, 3});
         }},
        {"diagonal",
         [&] {
             player.Swipe({3, 3}, {4, 4});
         }},
        {"in the rival's turn", [&] { rival.Swipe(move.SourceIndex, move.DestinationIndex); }},
        {"with a second finger",
         [&] {
             // The first finger rests on {6, 6} during the whole swipe of pointer 1.
             player.Touch().Press(player.PointOf({6, 6}));
             secondFinger(PointerPhase::Down, move.SourceIndex);
             secondFinger(PointerPhase::Moved, move.DestinationIndex);
             secondFinger(PointerPhase::Up, move.DestinationIndex);
             player.Touch().Release();
         }},
    };
    for (const auto& [name, touch] : touches) {
        touch();
        StepFor(0.5s);
        EXPECT_EQ(player.SwapCount() + rival.SwapCount(), 0u) << name;
        EXPECT_TRUE(player.CanMove()) << name;
    }

    player.PlayTurn();
    EXPECT_TRUE(rival.WaitForMove());
    // The count was 0 after the last touch, so both swaps belong to the turn just played.
    EXPECT_GE(rival.SwapCount(), 2u) << "A proper swipe still works.";
}

} // namespace
} // namespace Game::Gameplay
