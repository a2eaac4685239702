/*
 * Checks how a game without a server ends: the driver announces the result, stores it in the
 * session, reports it once by a web request and plays the end on the board. These steps take
 * several frames, and most tests put a surrender, a second result or an error between two of them.
 * Messages can be sent in the name of the rules, and a delegate on their controller lets a test
 * act inside their loop. Nothing may go to the hub.
 */
#include "client/match/board_events/board_event_service.h"
#include "client/match/definition/i_game_definition_service.h"
#include "client/match/session/i_game_session_service.h"
#include "client/net/socket/socket_events.h"
#include "shared/board/simulation/gameplay_controller_interface.h"
#include "shared/state/game/game_result_model.h"
#include "shared/state/game/room_definition_model.h"
#include "shared/state/turn/turn_finished_model.h"
#include "tests/support/match/match_fixture.h"

namespace Game::Gameplay {
namespace {

using Kind = GameplayMessageType;
using testing::HasSubstr;
using testing::IsEmpty;

class SinglePlayerGame : public Testing::MatchFixture {
protected:
    static constexpr int Lead = 7;

    IGameSessionService& Session() { return GetService<IGameSessionService>(); }
    // Reads the first request and throws if none was sent, so it belongs after the end of the
    // game.
    RoomDefinitionModel ReportedRoom() { return Rest.Requests.at(0).Body.As<RoomDefinitionModel>().value(); }

    void AwaitEndGame() {
        // Watching begins with this call, so it has to come before the event: an EndGame that was
        // fired earlier is not seen.
        const auto& ended = Watch(EventNames::EndGame);
        StepUntil([&] { return !ended.empty(); });
    }

    /// Nobody moves in it, so the player wins when the time has run out.
    void StartGameWithALead() {
        StartMatch({.RoundCount = 1, .RoundTime = 3, .IsRivalBot = false});
        // Only the rules get the score, since they decide who has won. With one round of three
        // seconds and no bot, the lead of 7 stays until the end.
        Rules().GetEntityWithPlayer(MyId).ReplaceTotalScore(Lead);
    }

    /// Stops in the frame in which the result is announced.
    void Win() {
        StartGameWithALead();
        // At this point the result is stored, but the board has yet to play the end, which leaves
        // room for a test to interfere.
        StepUntil([&] { return Session().GameFinishedDto().has_value(); });
    }
};

TEST_F(SinglePlayerGame, EndsWithItsScoresInThePlayersAndOneReportButNothingForTheHub) {
    int scoreSeenByListeners = 0;
    // The score is read while the event is being fired. It must be in the players by then, because
    // a listener may show it at once.
    Events().Subscribe(EventNames::SocketGameEnd,
                       [&] { scoreSeenByListeners = GetService<IGameDefinitionService>().Players().front().Score; });
    Win();
    AwaitEndGame();

    EXPECT_EQ(scoreSeenByListeners, Lead);
    EXPECT_EQ(Session().GameFinishedDto()->WinnerUserId, Guid::Parse(MyId));
    EXPECT_EQ(Session().GameFinishedDto()->StarCount, 3);
    EXPECT_THAT(Hub.Sent, IsEmpty());

    ASSERT_EQ(Rest.Requests.size(), 1);
    EXPECT_EQ(Rest.Requests[0].Uri, "/api/app/game/game-end");
    const RoomDefinitionModel room = ReportedRoom();
    EXPECT_EQ(room.GameCode, "Single");
    EXPECT_EQ(room.RoomId, GetService<IGameDefinitionService>().RoomId());
    // An empty id would satisfy the comparison above if both sides had lost the room.
    EXPECT_NE(room.RoomId, Guid{});
    EXPECT_EQ(room.Players->front().Score, Lead);
    EXPECT_EQ(room.WinnerUserId, Guid::Parse(MyId));
    EXPECT_EQ(room.GameEndResult->WinnerId, room.WinnerUserId);
}

TEST_F(SinglePlayerGame, ASurrenderLosesTheGameOnce) {
    StartMatch();
    const auto& ends = Watch(EventNames::SocketGameEnd);
    Fire(EventNames::SingleSurrender);
    AwaitEndGame();

    EXPECT_EQ(ends.size(), 1);
    // The report names the surrender, while the session keeps a normal finish that the rival has
    // won.
    EXPECT_EQ(ReportedRoom().GameEndResult->GameResultType, GameResultType::Surrender);
    EXPECT_EQ(Session().GameFinishedDto()->GameResultType, GameResultType::Normal);
    EXPECT_EQ(Session().GameFinishedDto()->WinnerUserId, Guid::Parse(RivalId));
    EXPECT_FALSE(Session().GameEndResultDto()->GetPlayer(Guid::Parse(MyId))->IsWinner);
    EXPECT_TRUE(Session().GameEndResultDto()->GetRival(Guid::Parse(MyId))->IsWinner);
}

TEST_F(SinglePlayerGame, ASurrenderAfterTheFinishLeavesTheWin) {
    Win();
    // The win is already stored, so the surrender comes too late to change it.
    Fire(EventNames::SingleSurrender);
    AwaitEndGame();

    EXPECT_EQ(Session().GameFinishedDto()->WinnerUserId, Guid::Parse(MyId));
    EXPECT_TRUE(Session().GameEndResultDto().value().GetPlayer(Guid::Parse(MyId))->IsWinner);
}

TEST_F(SinglePlayerGame, ASurrenderWhileTheResultIsOnItsWayLeavesTheWin) {
    StartGameWithALead();
    // The rules have finished, but their message has not reached the driver: the session is still
    // without a result, as the next line makes sure. A surrender in this gap must not beat the win
    // that is on its way.
    StepUntil([&] { return Rules().hasGameFinish(); });
    ASSERT_FALSE(Session().GameFinishedDto());
    Fire(EventNames::SingleSurrender);
    AwaitEndGame();

    EXPECT_EQ(Session().GameFinishedDto()->WinnerUserId, Guid::Parse(MyId));
    EXPECT_TRUE(Session().GameEndResultDto().value().GetPlayer(Guid::Parse(MyId))->IsWinner);
}

TEST_F(SinglePlayerGame, ASurrenderAsTheTurnEndsAsksTheRulesForNoNextTurn) {
    StartMatch({.RoundTime = 3});
    // Catches the frame in which the turn has ended and the answer for the next turn is due. The
    // surrender ends the game instead, and an answer sent all the same would make the rules log
    // the text below.
    StepUntil([&] { return Rules().hasTurnFinished(); });
    Fire(EventNames::SingleSurrender);
    AwaitEndGame();

    EXPECT_EQ(CountLogged("turn is not finished"), 0);
}

TEST_F(SinglePlayerGame, ASecondResultIsPlayedButNotReported) {
    Win();
    Step(2);
    // Removes the end that the first result has queued, so that the EndGame awaited below must
    // come from the second.
    BoardEvents().ResetEventQueue();
    SendFromRules<Kind::GameFinished>(*Rules().gameFinish().GameResult);
    AwaitEndGame();

    EXPECT_EQ(Rest.Requests.size(), 1);
    // The board replaces its finish and does not add another one.
    EXPECT_EQ(Board().GetGroup(GameMatcher::GameFinish()).Count(), 1);
}

TEST_F(SinglePlayerGame, RulesThatThrowEndTheGameWithoutScores) {
    StartMatch();
    int steps = 0;
    // The delegate throws inside the loop of the rules. It is called once only, which shows that
    // the broken rules are not run again while the end is awaited.
    Driver().Rules().Controller.SetOnFlagFinishedLoopDelegate([&steps] {
        ++steps;
        throw std::runtime_error("Broken rule");
    });
    AwaitEndGame();

    EXPECT_EQ(steps, 1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Broken rule")));
    EXPECT_EQ(ReportedRoom().GameEndResult->GameResultType, GameResultType::ServerError);
}

TEST_F(SinglePlayerGame, ATurnThatEndsTwiceIsAnsweredOnce) {
    OpenMatch();
    // Waits until the turn has begun and the rules have nothing left to send, so that no earlier
    // message is mistaken for an answer.
    StepUntil([&] { return Rules().isTurnStarted() && Driver().Rules().Outgoing.IsEmpty(); });

    std::vector<bool> answers;
    // The same turn is finished twice and then the next one. The answer depends on the number of
    // the turn, so the repeated 1 gets none and the 2 does.
    for (const int turn : {1, 1, 2}) {
        Driver().Rules().Controller.SetOnFlagFinishedLoopDelegate([this, turn] {
            // Throws away what the rules have sent themselves, so that the finished turn is the
            // only message of this frame.
            Driver().Rules().Outgoing.ClearQueue();
            SendFromRules<Kind::TurnFinished>(TurnFinishedModel{.FinishedTurn = turn});
        });
        Step();
        // Taken out before the next frame, so the rules never act on it. There may be no message
        // at all, which counts as no answer.
        const auto answer = Driver().Rules().Incoming.TakeMessage();
        answers.push_back(answer && answer->Type() == Kind::SetPlayersReadyForTurnStartOnSinglePlayer);
    }
    EXPECT_THAT(answers, testing::ElementsAre(true, false, true));
}

TEST_F(SinglePlayerGame, ComingBackFromTheBackgroundOnlyTellsTheScreen) {
    StartMatch();
    const auto& reconnects = Watch(EventNames::GameReconnectInitiated);
    const auto& departures = Watch(EventNames::OpenHomeScreen);
    GetEngine().SetInBackground(true);
    // An hour is far beyond the 30 seconds after which an online match is left, yet this one stays
    // open.
    Clock.Advance(1h);
    GetEngine().SetInBackground(false);

    EXPECT_EQ(reconnects.size(), 1);
    EXPECT_THAT(departures, IsEmpty());
    EXPECT_THAT(Hub.Sent, IsEmpty());
    EXPECT_FALSE(Driver().HasSuspended());
}

} // namespace
} // namespace Game::Gameplay
