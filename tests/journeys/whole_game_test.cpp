/*
 * Plays whole matches by touch in several modes and at several frame rates, and checks what the
 * clients show. For every seed a TurnAudit is made for each client and fed through the fixture's
 * AfterFrame hook, which may also make the client hitch. PlayToEnd then drives the match, the hook
 * is taken off, and the audits and results are examined. Leaving the match at the end of each pass
 * lets the next seed begin on the same clients.
 */
#include "client/match/session/i_game_session_service.h"
#include "platform/core/lists.h"
#include "platform/engine/device/visual_random.h"
#include "tests/support/journey/journey_fixture.h"
#include "tests/support/journey/repetitions.h"
#include "tests/support/play/turn_audit.h"
#include "tests/support/world/matches.h"

namespace Game::Gameplay {
namespace {

using testing::IsEmpty;
using Testing::TestClient;
using Testing::TurnAudit;

constexpr int TurnsOfAGame = 6;

struct Conditions {
    GameMode Mode;
    int FramesPerSecond;
    bool HasHitches;
};

// GoogleTest calls this for PrintToStringParamName, so the text becomes part of the test's name:
// it must be unique within its suite and hold only letters, digits and underscores. {SpecialGifts,
// 30, true} ends in At30WithHitches.
void PrintTo(const Conditions& conditions, std::ostream* stream) {
    const auto& [mode, rate, hasHitches] = conditions;
    *stream << fmt::format("{}At{}{}", mode, rate, hasHitches ? "WithHitches" : "");
}

class WholeGame : public Testing::JourneyFixture, public testing::WithParamInterface<Conditions> {
protected:
    WholeGame() { FrameTime = 1.0s / GetParam().FramesPerSecond; }

    static int GameCount() { return Testing::Repetitions("GLIMORA_GAMES", 1); }

    /// Every second or so, for up to four tenths of one.
    void MaybeHitch(TestClient& client) {
        // The chance in each frame equals the frame's length in seconds. At 30 frames a second
        // that is 1/30 per frame, or about one hitch a second, and the rate is the same at 60.
        // Without hitches no random number is drawn.
        if (GetParam().HasHitches && _chance.Value() < FrameTime.count())
            client.Hitch(Seconds(_chance.Range(0.05f, 0.4f)));
    }

    static GameFinishedDto ResultOf(TestClient& client) {
        return client.GetService<IGameSessionService>().GameFinishedDto().value();
    }

    static std::vector<int> ScoresOf(const GameFinishedDto& result) {
        return Transformed(result.Players.value(), &PlayerModel::Score);
    }

private:
    // The fixed seed gives each test the same sequence of hitches on every run. In online games
    // both clients draw from this one sequence in turn.
    VisualRandom _chance{7};
};

using SinglePlayerGame = WholeGame;
using OnlineGame = WholeGame;

TEST_P(SinglePlayerGame, IsPlayedToItsResultByTouchesAndShownAsTheRulesHaveIt) {
    TestClient& ada = BootClient();
    for (int seed = 1; seed <= GameCount(); ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        TurnAudit audit(ada.Match());
        // Multiplying by the rate sets the two SpecialGifts runs apart: seed 1 becomes 60 for one
        // and 30 for the other.
        Testing::StartSinglePlayerMatch(*this, ada, GetParam().Mode, seed * GetParam().FramesPerSecond);
        AfterFrame = [&] {
            audit.Observe();
            MaybeHitch(ada);
        };
        Testing::PlayToEnd(*this, {&ada});
        // Taken off before the match is left, so that those frames are not audited, and before the
        // audit it refers to goes out of scope.
        AfterFrame = {};

        EXPECT_EQ(audit.TurnCount(), TurnsOfAGame);
        EXPECT_THAT(audit.Faults(), IsEmpty());
        EXPECT_THAT(ScoresOf(ResultOf(ada)), testing::Each(testing::Gt(0)));
        Testing::LeaveMatch(*this, ada);
    }
}

INSTANTIATE_TEST_SUITE_P(, SinglePlayerGame,
                         testing::Values(Conditions{GameMode::Classic, 45, false},
                                         Conditions{GameMode::Bullseye, 30, false},
                                         Conditions{GameMode::SpecialGifts, 60, false},
                                         Conditions{GameMode::SpecialGifts, 30, true}),
                         testing::PrintToStringParamName());

TEST_P(OnlineGame, ShowsBothPlayersTheSameBoardAfterEveryTurn) {
    TestClient& ada = BootClient();
    TestClient& ben = BootClient();
    // Only Ben's link is slow, so the two clients do not get the match's messages at the same
    // moment.
    ben.Link.Conditions().Delay = 80ms;

    for (int seed = 1; seed <= GameCount(); ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        TurnAudit adas(ada.Match());
        TurnAudit bens(ben.Match());
        AfterFrame = [&] {
            adas.Observe();
            bens.Observe();
            MaybeHitch(ada);
            MaybeHitch(ben);
        };
        const BoosterType booster = BoosterType::Thunder;
        Testing::StartOnlineMatch(*this, {&ada, &ben},
                                  {.Booster = booster, .CustomSeed = seed, .GameMode = GetParam().Mode});
        Testing::PlayToEnd(*this, {&ada, &ben});
        AfterFrame = {};

        EXPECT_EQ(adas.TurnCount(), TurnsOfAGame);
        EXPECT_THAT(adas.Faults(), IsEmpty());
        EXPECT_THAT(bens.Faults(), IsEmpty());
        // Either audit can be without faults while the boards differ, so the two are also held
        // against each other.
        EXPECT_THAT(bens.FaultsAgainst(adas), IsEmpty());
        EXPECT_EQ(ResultOf(ada).GameResultType, GameResultType::Normal);
        EXPECT_EQ(ResultOf(ada).WinnerUserId, ResultOf(ben).WinnerUserId);
        EXPECT_THAT(ScoresOf(ResultOf(ada)), testing::Each(testing::Gt(0)));
        for (TestClient* client : {&ada, &ben}) {
            // Equal boards after a turn could be the work of a correction on the way. The log
            // tells whether one was needed.
            EXPECT_EQ(client->CountLogged("Syncing board."), 0) << "Neither had to be put right.";
            Testing::LeaveMatch(*this, *client);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, OnlineGame,
                         testing::Values(Conditions{GameMode::Classic, 60, false},
                                         Conditions{GameMode::SpecialGifts, 30, false},
                                         Conditions{GameMode::Bullseye, 45, true}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace Game::Gameplay
