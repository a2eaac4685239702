/*
 * Plays online matches between two clients that use tools and boosters, and checks that both
 * boards stay alike. PlayAuditedGame starts a seeded match, lets a tactic act for both players and
 * has a TurnAudit watch each board after every frame; the audits are then compared. One tactic
 * uses items whenever it can, another touches at random moments. A separate test tries a tool
 * after the turn's last move and expects a refusal.
 */
#include "client/match/session/i_game_session_service.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "platform/engine/device/visual_random.h"
#include "platform/engine/ui/controls/button.h"
#include "shared/state/context/server_context.h"
#include "tests/support/journey/journey_fixture.h"
#include "tests/support/journey/repetitions.h"
#include "tests/support/play/turn_audit.h"
#include "tests/support/world/matches.h"

namespace Game::Gameplay {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using Testing::MatchPlayer;
using Testing::TestClient;
using Testing::TurnAudit;

/// Two players online, who have the tools and the booster on their screens.
class Items : public Testing::JourneyFixture, public testing::WithParamInterface<BoosterType> {
protected:
    // Ada and Ben are members with initializers, so both have booted before this body runs. Ben's
    // delay makes his board hear of things later than Ada's.
    Items() {
        FrameTime = 1.0s / 30;
        Ben.Link.Conditions().Delay = 80ms;
        for (TestClient* client : {&Ada, &Ben}) client->GetService<Tutorial::IGameTutorialService>().CompleteTutorial();
    }

    // Takes the booster from GetParam, so it can be called from TEST_P alone. The audits must
    // exist before the match starts to see it whole, and AfterFrame, which refers to them, is
    // cleared before they go out of scope.
    void PlayAuditedGame(int seed, const Testing::Tactic& tactic) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        TurnAudit adas(Ada.Match());
        TurnAudit bens(Ben.Match());
        AfterFrame = [&] {
            adas.Observe();
            bens.Observe();
        };
        Testing::StartOnlineMatch(*this, {&Ada, &Ben}, {.Booster = GetParam(), .CustomSeed = seed});
        Testing::PlayToEnd(*this, {&Ada, &Ben}, tactic);
        AfterFrame = {};

        EXPECT_THAT(adas.Faults(), IsEmpty());
        EXPECT_THAT(bens.FaultsAgainst(adas), IsEmpty());
        for (TestClient* client : {&Ada, &Ben}) {
            EXPECT_EQ(client->CountLogged("Syncing board."), 0) << "No board had to be put right.";
            Testing::LeaveMatch(*this, *client);
        }
    }

    static std::string RecordOf(TestClient& client) {
        return client.GetService<IGameSessionService>().GameRecord()->ToString();
    }

    /// Those of the tools and the booster that a finger could press now.
    static std::vector<Button*> UsableButtons(TestClient& client) {
        std::vector<Button*> buttons;
        for (const char* place : {"PlayerBooster", "PlayerTools"}) {
            if (!client.IsShown(place)) continue;
            for (Button* button : client.Find(place).FindAllInChildren<Button>()) {
                // An interactable button is not enough: a finger must also be able to reach it at
                // this moment.
                if (button->IsInteractable() && client.Touch().CanTouch(button->Object())) buttons.push_back(button);
            }
        }
        return buttons;
    }

    PieceIndex AnyCell() { return {Chance.Range(0, 7), Chance.Range(0, 7)}; }

    TestClient& Ada = BootClient();
    TestClient& Ben = BootClient();
    // The fixed seed gives the same draws in each run, while they still differ from game to game
    // within a run.
    VisualRandom Chance{1};
};

TEST_P(Items, AreUsedByTouchAndPlayAlikeOnBothBoards) {
    const auto useItemsFirst = [this](TestClient& client) {
        MatchPlayer& player = client.Match();
        if (!player.CanMove()) return;

        const std::vector<Button*> buttons = UsableButtons(client);
        if (buttons.empty()) return player.PlayMove();

        client.Touch().Tap(buttons.front()->Object());
        // Some items act at once and others wait for a cell. The cell is tapped just for the
        // latter, since otherwise the tap would be a touch on the board itself.
        if (player.Board().hasWaitingForToolInput() || player.Board().isWaitingForBoosterInput())
            player.TapCell(AnyCell());
        StepFor(0.5s);
    };
    for (int seed = 1; seed <= Testing::Repetitions("GLIMORA_GAMES", 1); ++seed) PlayAuditedGame(seed, useItemsFirst);

    // The matches have been left by now, so this relies on the session service keeping the record
    // afterwards.
    EXPECT_THAT(RecordOf(Ada), testing::AllOf(HasSubstr("used Hammer"), HasSubstr("used Shuffle"),
                                              HasSubstr(fmt::format("used {} booster", GetParam()))));
}

INSTANTIATE_TEST_SUITE_P(, Items,
                         testing::Values(BoosterType::Thunder, BoosterType::MrX, BoosterType::PaintBrush,
                                         BoosterType::Salvo),
                         [](const auto& test) { return fmt::format("{}", test.param); });

using LateItem = Items;

// The rules count the turn as finished while its last move is still playing, and the tool is
// tapped in that gap. The one error shows the refusal, and Ben's getting his move shows that the
// turn still passes on.
TEST_F(LateItem, IsRefusedAtOnceWhileTheTurnsLastMovePlays) {
    Testing::StartOnlineMatch(*this, {&Ada, &Ben});
    MatchPlayer& player = Ada.Match();
    const auto isTurnOver = [&player] { return player.Rules().hasTurnFinished(); };
    while (!isTurnOver()) {
        player.WaitForMove();
        player.PlayMove();
        StepUntil([&] { return isTurnOver() || player.CanMove(); });
    }

    Ada.Touch().Tap(Ada.Find("PlayerTools").Child(0));
    player.TapCell({3, 3});
    ASSERT_TRUE(Ben.Match().WaitForMove());

    EXPECT_THAT(Ada.TakeErrors(), testing::ElementsAre(HasSubstr("the turn is over")));
    EXPECT_EQ(Ada.CountLogged("Syncing board."), 0);
}

using RestlessPlayers = Items;

TEST_P(RestlessPlayers, WhoTouchAtAnyMomentCannotPartTheBoards) {
    const auto fidget = [this](TestClient& client) {
        MatchPlayer& player = client.Match();
        // One draw chooses the act: below 0.02 a button, up to 0.1 a random swipe, up to 0.12 a
        // real move if the board is at rest, and otherwise nothing. So 0.05 swipes and 0.5 waits.
        // Nothing checks whose turn it is, which is the point of the test.
        const float mood = Chance.Value();
        if (mood < 0.02f) {
            const std::vector<Button*> buttons = UsableButtons(client);
            if (!buttons.empty()) client.Touch().Tap(Chance.Pick(buttons)->Object());
        } else if (mood < 0.1f) {
            const PieceIndex cell = AnyCell();
            player.Swipe(cell, {cell.X + Chance.Range(-1, 2), cell.Y + Chance.Range(-1, 2)});
        } else if (mood < 0.12f && player.IsAtRest()) {
            const PotentialMoveModel move = player.FindMove();
            player.Swipe(move.SourceIndex, move.DestinationIndex);
        }
    };
    for (int seed = 1; seed <= Testing::Repetitions("GLIMORA_GAMES", 1); ++seed) PlayAuditedGame(seed, fidget);

    // Refusals are expected here but not required, as Each also accepts an empty list. An error of
    // another kind fails the test.
    const auto isRefusal = testing::ContainsRegex("tried to use|ignoring|Can't use");
    for (TestClient* client : {&Ada, &Ben}) EXPECT_THAT(client->TakeErrors(), testing::Each(isRefusal));
}

INSTANTIATE_TEST_SUITE_P(, RestlessPlayers, testing::Values(BoosterType::Salvo, BoosterType::PaintBrush),
                         [](const auto& test) { return fmt::format("{}", test.param); });

} // namespace
} // namespace Game::Gameplay
