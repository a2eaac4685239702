/*
 * Opens a match over leftover end-of-game data and checks that the session service has dropped it
 * and holds the new match's first player and boosters.
 */
#include "client/match/session/i_game_session_service.h"
#include "tests/support/match/match_fixture.h"

namespace Game::Gameplay {
namespace {

using GameSession = Testing::MatchFixture;

TEST_F(GameSession, ANewMatchKnowsItsPlayersAndForgetsTheLastResults) {
    auto& session = GetService<IGameSessionService>();
    // All three leftovers are set before the match opens, so the combined check fails if even one
    // survives.
    session.SetGameEndResultDto(GameEndResultDto{});
    session.SetGameFinishedDto(GameFinishedDto());
    session.SetGameEndResultReceived(true);

    OpenMatch({.MyBooster = BoosterType::Salvo, .RivalBooster = BoosterType::MrX, .DoIStart = false});

    EXPECT_FALSE(session.GameEndResultDto() || session.GameFinishedDto() || session.GameEndResultReceived());
    EXPECT_EQ(session.FirstPlayerId(), RivalId);
    EXPECT_EQ(session.GetMyPlayerBoosterType(), BoosterType::Salvo);
    EXPECT_EQ(session.GetRivalPlayerBoosterType(), BoosterType::MrX);
}

} // namespace
} // namespace Game::Gameplay
