/*
 * Plays matches between Ada and Ben over the hub and checks what a room passes on, how it ends and
 * whom it pays. The constructor pairs them before a test body begins, and RunToFirstTurn goes on
 * to the point where Ada has yet to move. From there tests send messages, cut a network or join a
 * device again, and then read what the guests heard. Outcomes also show in the accounts, where a
 * win brings 25 trophies and a loss leaves four boosters of five.
 */
#include "shared/state/game/game_end_result_dto.h"
#include "shared/state/game/game_finished_dto.h"
#include "shared/state/game/room_definition_model.h"
#include "shared/state/hub/match_making_dtos.h"
#include "shared/state/snapshot/snapshot_dto.h"
#include "shared/state/social/chat_message_model.h"
#include "shared/state/switch/switch_attempt_model.h"
#include "shared/state/tools/tool_use_dto.h"
#include "tests/support/hub/hub_fixture.h"

namespace {

using namespace std::chrono_literals;
using namespace testing;
using namespace GlimoraSim;
using Platform::Net::HubState;

/// Ada and Ben have just heard of their match, which Ada starts.
class RoomTest : public Testing::HubFixture {
protected:
    // True lets searches choose, and Ada's comes first, so seed 11 and SpecialGifts hold for the
    // match. Both guests, though declared further down, have joined before this body runs.
    RoomTest() : HubFixture(true) {
        Ada.Player.Find({.Booster = BoosterType::Thunder, .CustomSeed = 11, .GameMode = GameMode::SpecialGifts});
        Ben.Player.Find();
        RunUntil(Ben, Tag::MatchSuccess);
    }

    static GameEndResultDto ResultOf(const Guest& guest) { return guest.Last<GameEndResultDto>(Tag::GameEndResult); }
    static int TrophiesOf(Guest& guest) { return guest.Account.User().Progress.value().Trophy; }
    static int BoostersOf(Guest& guest) { return guest.Account.User().Boosters.value().at(0).Quantity; }

    // The name in the move is separate from the connection that sends it, which lets a test send a
    // move in somebody else's name.
    static ZQ::Tessaro::SharedSimulation::HubMessage Swap(const Guest& inNameOf) {
        return {Tag::Input, SwitchAttemptModel{inNameOf.Player.Id.ToString(), {0, 0}, {0, 1}}};
    }

    /// Up to Ada's first move, which is left to the test.
    void RunToFirstTurn() {
        RunUntil(Ben, Tag::TurnStarted);
        // Must come before the run, or Ada's client would make the move itself during those five
        // seconds.
        Ada.Player.IsPlaying = false;
        Run(5s);
    }

    /// The game went to its last turn, and the guest's own copy of it counted the same points as the server.
    static void ExpectPlayedOut(Guest& guest) {
        const GameEndResultDto result = ResultOf(guest);
        EXPECT_EQ(result.GameResultType, GameResultType::Normal);
        const SimulatedClient& game = guest.Player.Game.value();
        // The client plays its own simulation of the game. Comparing its scores with the server's
        // result shows that the two did not drift apart.
        for (const PlayerScoreModel& score : game.Result().value().Scores.value()) {
            EXPECT_GT(score.Score, 0);
            EXPECT_EQ(result.GetPlayer(Platform::Guid::Parse(score.PlayerId))->Score, score.Score);
        }
        EXPECT_THAT(game.Errors(), IsEmpty());
        // Compares with the account as it is now, so call this before anything else changes the
        // guest's holdings.
        EXPECT_EQ(Platform::ToJson(result.GetPlayer(guest.Player.Id)->UpdatedUserInfo),
                  Platform::ToJson(guest.Account.User()));
    }

    // The name stands for a device: joining again with the same one gives the same player a second
    // connection.
    Guest& Ada = Join("device-of-ada");
    Guest& Ben = Join("device-of-ben");
};

TEST_F(RoomTest, GamesSideBySideArePlayedToTheResultAndShowNobodyASecret) {
    Guest& alone = Join("device-of-cem");
    alone.Player.Find();
    for (const Guest* guest : {&Ada, &alone}) {
        // Ada's run may already have carried the other game to its end. Waiting then would be for
        // a second result that does not come.
        if (guest->Count(Tag::GameEndResult) == 0) RunUntil(*guest, Tag::GameEndResult);
    }
    Run(5s);

    for (Guest* guest : {&Ada, &Ben, &alone}) {
        ExpectPlayedOut(*guest);
        EXPECT_EQ(guest->Count(Tag::GameStart), 1);
        EXPECT_EQ(guest->Count(Tag::TurnFinished), 6);
        // Searches the raw text, so a device name or token is found even in a field that no DTO
        // reads.
        EXPECT_THAT(guest->HeardText,
                    Not(AnyOf(HasSubstr("device-of"), HasSubstr(Ada.Account.Token), HasSubstr(Ben.Account.Token))));
    }
    EXPECT_EQ(Ada.Count(Tag::SendChatMessage), 0);
    EXPECT_THAT(alone.HeardText, Not(HasSubstr(Ada.Player.Id.ToString())));
    // The rival's updated account is sent along, but without its Economy.
    EXPECT_FALSE(ResultOf(Ada).GetRival(Ada.Player.Id)->UpdatedUserInfo.value().Economy);
}

TEST_F(RoomTest, AMoveCountsOnlyFromItsPlayerAndIsPassedOnAtOnce) {
    RunToFirstTurn();
    Guest& stranger = Join("stranger");
    // Ben has a seat in the room but not this move, and the stranger has no seat at all. Both send
    // a move that names Ada.
    for (Guest* forger : {&Ben, &stranger}) forger->Player.Send(Swap(Ada));
    stranger.Player.Send({Tag::GameSurrender});
    Run(1s);
    // Counts cannot be negative, so a sum of zero means that none of the three was heard.
    EXPECT_EQ(Ada.Count(Tag::Input) + Ben.Count(Tag::Input) + Ben.Count(Tag::GameEnd), 0);
    EXPECT_THAT(stranger.Heard, IsEmpty());

    Ada.Player.Send(Swap(Ada));
    // Polls in place of Run: the move has to reach Ben within this one exchange, without waiting
    // for time to pass. Ada polls first, so that her message is handled before Ben looks.
    Ada.Player.Hub.Poll();
    Ben.Player.Hub.Poll();
    EXPECT_EQ(Ben.Count(Tag::Input), 1);
    EXPECT_EQ(Ada.Count(Tag::Input), 0);
}

TEST_F(RoomTest, TalkingDoesNotHurryTheRivalsClock) {
    RunToFirstTurn();
    // Sends a message every 100 ms, about 250 in 25 seconds. None of them may bring the end of
    // Ada's turn closer or cost Ben his connection.
    for (const auto end = Clock.Elapsed() + 25s; Clock.Elapsed() < end; Run(100ms))
        Ben.Player.Send({Tag::ApplicationResume});
    EXPECT_EQ(Ben.Player.Hub.State(), HubState::Connected);
    EXPECT_EQ(Ben.Count(Tag::TurnFinished), 0);
}

TEST_F(RoomTest, APlayerCannotBuryTheRival) {
    RunToFirstTurn();
    // The size checked at the end should count just what Ada causes from here on.
    Ben.HeardText.clear();
    // Each pair of braces would be written out as a whole player.
    std::string players = "{}";
    // Makes 1001 empty players, about 3 KB as sent but many times that if each were written out
    // with all its fields.
    for (int count = 0; count < 1000; ++count) players += ",{}";
    const std::string tool = R"({"ToolType":1,"OnUsingState":2,"Snapshot":{"Players":[)" + players + "]}}";
    Ada.Player.Send({Tag::ToolUse, Platform::AnyJson(Platform::ParseJson(tool))});
    for (int count = 0; count < 50; ++count) {
        Ada.Player.Send({Tag::SendChatMessage, ChatMessageModel{.Message = "angry"}});
        Ada.Player.Send({Tag::SnapshotRequest});
    }
    Run(1s);

    EXPECT_EQ(Ben.Count(Tag::ToolUse), 1);
    // Of 50 emotes sent at once, ten get through. The 50 snapshot requests must not add to Ben's
    // text either.
    EXPECT_EQ(Ben.Count(Tag::SendChatMessage), 10);
    EXPECT_LT(Ben.HeardText.size(), 10'000u);
}

TEST_F(RoomTest, TheRivalHearsOnlyEmotesThatTheGameCanSend) {
    RunToFirstTurn();
    // Type is a plain int so that numbers outside the enum can be sent. A null Refusal means that
    // the emote is passed on; otherwise it is a part of the one error expected.
    struct Case {
        int Type;
        std::optional<std::string> Message;
        const char* Refusal;
    };
    const Case cases[] = {
        {0, "angryRed", nullptr},
        {3, "emtGoodGame", nullptr},
        {999, "smile", "EmoteType 999"},
        {-1, "smile", "EmoteType -1"},
        {1, "smile", "EmoteType 1"},
        {3, std::string(3000, 'x'), "Message, of 3000 bytes, is no key of the game's Chats"},
        {3, "emtGoodGame!", "Message, of 12 bytes"},
        // As long as a key, or a key of the other kind: the rival's client would show nothing.
        {3, "emtGoodGamf", "Message, of 11 bytes, is no key of the game's Chats"},
        {0, "emtHello", "Message, of 8 bytes, is no key of the game's Emojis"},
        {3, "smile", "no key of the game's Chats"},
        {0, std::nullopt, "Message is missing"},
    };
    std::vector<std::pair<EmoteType, std::string>> passedOn;
    for (const Case& test : cases) {
        const auto type = static_cast<EmoteType>(test.Type);
        Ada.Player.Send({Tag::SendChatMessage, ChatMessageModel{.EmoteType = type, .Message = test.Message}});
        // Spreads the emotes out, since a burst is cut off after ten, as APlayerCannotBuryTheRival
        // shows.
        Run(1s);
        // Empties the list as it reads it, so each case sees its own errors alone.
        const std::vector<std::string> errors = std::exchange(Errors, {});
        if (test.Refusal) {
            EXPECT_THAT(errors, ElementsAre(HasSubstr(test.Refusal))) << test.Type << " " << test.Message.value_or("");
        } else {
            EXPECT_THAT(errors, IsEmpty());
            passedOn.emplace_back(type, test.Message.value());
        }
    }
    std::vector<std::pair<EmoteType, std::string>> heard;
    for (const ZQ::Tessaro::SharedSimulation::HubMessage& message : Ben.Heard) {
        if (message.Tag != Tag::SendChatMessage) continue;
        const auto emote = message.Read<ChatMessageModel>();
        heard.emplace_back(emote.EmoteType, emote.Message.value());
    }
    // Compares order as well as content, so a refused emote that slipped through would show here.
    EXPECT_EQ(heard, passedOn);

    // Refused emotes leave the connection and the seat intact: Ada's next move still counts.
    Ada.Player.Send(Swap(Ada));
    RunUntil(Ben, Tag::Input);
}

TEST_F(RoomTest, APlayerCannotFillTheLog) {
    RunToFirstTurn();
    // Two messages in each of 50 rounds make a hundred within ten seconds, and they may leave no
    // more than 20 errors.
    for (int count = 0; count < 50; ++count, Run(200ms)) {
        Ada.Player.Send(
            {Tag::ToolUse, ToolUseDto{.ToolType = ToolType::Hammer, .OnUsingState = ToolUsingState::Input}});
        Ada.Player.Send({Tag::SendChatMessage, ChatMessageModel{.Message = "no such emoji"}});
    }
    EXPECT_THAT(std::exchange(Errors, {}), SizeIs(20));
}

TEST_F(RoomTest, AnUnreadableMoveCostsTheConnectionAndThenTheGame) {
    RunToFirstTurn();
    // The text stands where an index belongs, so the move cannot be read at all. Unlike a refused
    // emote, this closes the connection, and the game is then lost by absence.
    Ada.Player.Send({Tag::Input, Platform::AnyJson(Platform::ParseJson(R"({"SourceIndex":"here"})"))});
    RunUntil(Ben, Tag::GameEndResult);

    EXPECT_EQ(Ada.Player.Hub.State(), HubState::Closed);
    EXPECT_EQ(ResultOf(Ben).GameResultType, GameResultType::TechnicalWin);
    EXPECT_EQ(ResultOf(Ben).WinnerId, Ben.Player.Id);
    EXPECT_EQ(BoostersOf(Ada), 4);
}

TEST_F(RoomTest, TheNewestConnectionTakesTheSeat) {
    RunToFirstTurn();
    Guest& again = Join("device-of-ada");
    Run(1s);
    EXPECT_EQ(Ada.Player.Hub.State(), HubState::Closed);
    // The new connection is sent a snapshot without asking for one, so that it can go on with the
    // game in progress.
    EXPECT_TRUE(again.Last<SnapshotDto>(Tag::SnapshotResponse).Snapshot);

    // The move names Ada because the second guest is the same player, now holding her seat.
    again.Player.Send(Swap(Ada));
    RunUntil(Ben, Tag::Input);
    RunUntil(again, Tag::TurnFinished);
}

TEST_F(RoomTest, APlayerWhoDropsOutComesBackAndPlaysOn) {
    RunUntil(Ben, Tag::TurnStarted);
    Ben.Network.Conditions.IsCut = true;
    // Ben's copy of the game will miss what happens during the cut, so it has to wait for a
    // snapshot before it goes on.
    Ben.Player.Game->AwaitSnapshot();
    // Eight seconds away do not forfeit the match.
    Run(8s);
    Ben.Network.Conditions.IsCut = false;
    RunUntil(Ben, Tag::GameEndResult);
    Run(5s);

    EXPECT_EQ(Ben.Count(Tag::SnapshotResponse), 1);
    EXPECT_EQ(ResultOf(Ben).GameResultType, GameResultType::Normal);
    ExpectPlayedOut(Ada);
}

TEST_F(RoomTest, APlayerWhoStartsTheGameAgainHasLeftTheMatch) {
    RunToFirstTurn();
    // Logging in again on a connection that still plays, as a client whose token was refused does, leaves nobody.
    Ada.Account.LogIn();
    // A closed connection alone does not end the match: a second later Ada has heard nothing. The
    // login that follows it does.
    Ben.Player.Hub.Close();
    Run(1s);
    EXPECT_EQ(Ada.Count(Tag::GameEnd), 0);

    // Ben's game starts again, and the first that it hears of him is what the match cost.
    EXPECT_EQ(Ben.Account.LogIn().UserInfo.value().Boosters.value().at(0).Quantity, 4);
    RunUntil(Ada, Tag::GameEndResult);
    EXPECT_EQ(ResultOf(Ada).WinnerId, Ada.Player.Id);
    EXPECT_EQ(TrophiesOf(Ada), 25);
}

// Ben's game is away from the match when his account logs in elsewhere, which forfeits it; the game comes back with its
// own token, still on the board, and must hear the end there.
TEST_F(RoomTest, AMatchForfeitedByALoginEndsOnTheGameThatWasAway) {
    RunToFirstTurn();
    Ben.Network.Conditions.IsCut = true;
    Run(1s);
    // Here the login counts as leaving because the player's connection is away. Ada's login in the
    // test before, made while she was connected, ended nothing.
    Ben.Account.LogIn();
    RunUntil(Ada, Tag::GameEndResult);
    EXPECT_EQ(ResultOf(Ada).WinnerId, Ada.Player.Id);

    Ben.Network.Conditions.IsCut = false;
    RunUntil(Ben, Tag::GameEndResult);
    EXPECT_EQ(Ben.Last<GameFinishedDto>(Tag::GameEnd).WinnerUserId, Ada.Player.Id);
    EXPECT_EQ(ResultOf(Ben).GetPlayer(Ben.Player.Id)->UpdatedUserInfo.value().Boosters.value().at(0).Quantity, 4);
    // Leaves time for a second GameEnd, which must not come.
    Run(1s);
    EXPECT_EQ(Ben.Count(Tag::GameEnd), 1);
}

// A stop settles the matches in play before the connections close; one that it could not pay is paid by the next start,
// and the connections that closed in between must not have made its players seem gone.
TEST_F(RoomTest, AMatchThatAStopCouldNotPayCostsNobodyAtTheNextStart) {
    RunToFirstTurn();
    // With query_only on, SQLite refuses writes but still reads, so the payment fails while the
    // game stays on record.
    Server.Database.Execute("PRAGMA query_only = ON");
    Server.SettleMatchesInPlay();
    EXPECT_THAT(std::exchange(Errors, {}), Contains(HasSubstr("could not be paid")));
    Server.Database.Execute("PRAGMA query_only = OFF");
    // Ben leaves after the failed settling. Were he marked away now, the next settling would cost
    // him a booster and give Ada 25 trophies.
    Ben.Player.Hub.Close();
    Run(1s);

    Server.GamesInPlay.SettleAll(LocalServer::Departure::OnlyTheAway, {});
    EXPECT_EQ(TrophiesOf(Ada), 0);
    EXPECT_EQ(BoostersOf(Ben), 5);
}

TEST_F(RoomTest, ASurrenderIsPaidOnceHoweverOftenItIsToldAndTheRoomLingersForAWhile) {
    RunToFirstTurn();
    Ada.Player.Send({Tag::GameSurrender});
    RunUntil(Ben, Tag::GameEndResult);
    EXPECT_EQ(Ben.Last<GameFinishedDto>(Tag::GameEnd).GameResultType, GameResultType::Surrender);

    Guest& again = Join("device-of-ben");
    // The new connection hears the end on joining and again in answer to this request, hence the
    // counts of two below. The trophies stay at 25, so telling does not pay.
    again.Player.Send({Tag::SnapshotRequest});
    Ada.Player.Send({Tag::SendChatMessage, ChatMessageModel{.EmoteType = EmoteType::Text, .Message = "emtGoodGame"}});
    Run(1s);
    EXPECT_EQ(again.Count(Tag::GameEnd), 2);
    EXPECT_EQ(again.Count(Tag::GameEndResult), 2);
    EXPECT_EQ(again.Last<ChatMessageModel>(Tag::SendChatMessage).Message, "emtGoodGame");
    EXPECT_EQ(TrophiesOf(Ben), 25);
    EXPECT_EQ(BoostersOf(Ada), 4);

    // After three minutes the room is gone, and a player who joins again hears nothing of the old
    // game.
    Run(3min);
    EXPECT_THAT(Join("device-of-ben").Heard, IsEmpty());
}

TEST_F(RoomTest, OnlyTheHubPaysItsMatch) {
    const auto match = Ben.Last<MatchMakingResponseDto>(Tag::MatchSuccess);
    const RoomDefinitionModel claim{.RoomId = match.RoomId, .Players = match.Players, .WinnerUserId = Ben.Player.Id};
    // The claim names the right room and players, but the room belongs to the hub, so the request
    // is refused while the game is still running.
    EXPECT_EQ(Ben.Account.RefusalOf("game/game-end", claim), "invalid_request");
    Ada.Player.Send({Tag::GameSurrender});
    RunUntil(Ben, Tag::GameEndResult);
    // The room stays closed to such claims after the hub has paid it, here with the loser named as
    // winner.
    EXPECT_EQ(Ada.Account.RefusalOf("game/game-end",
                                    RoomDefinitionModel{.RoomId = claim.RoomId, .WinnerUserId = Ada.Player.Id}),
              "invalid_request");
    EXPECT_EQ(TrophiesOf(Ben), 25);
    EXPECT_EQ(TrophiesOf(Ada), 0);
}

TEST_F(RoomTest, ANewSearchForfeitsTheGameAndHearsNoMoreOfIt) {
    // Drops what was heard of the first match, so that the list of tags below begins with its end.
    Ada.Heard.clear();
    Ada.Player.IsPlaying = false;
    Ada.Player.Find();
    RunUntil(Ben, Tag::GameEndResult);
    // Sent into the old room after Ada has left it. The exact list of tags below has no place for
    // it.
    Ben.Player.Send({Tag::SendChatMessage, ChatMessageModel{.EmoteType = EmoteType::Text, .Message = "emtBye"}});
    RunUntil(Ada, Tag::MatchSuccess);

    // The order counts: the old game is ended and paid before the new search is confirmed as
    // waiting.
    EXPECT_THAT(Ada.Tags(), ElementsAre(Tag::GameEnd, Tag::GameEndResult, Tag::MatchWaiting, Tag::MatchSuccess));
    EXPECT_EQ(ResultOf(Ben).WinnerId, Ben.Player.Id);
    EXPECT_EQ(BoostersOf(Ada), 4);
}

TEST_F(RoomTest, RewardsThatCannotBeStoredAreNotAnnouncedUntilTheyAre) {
    RunToFirstTurn();
    Server.Database.Execute("PRAGMA query_only = ON");
    Ada.Player.Send({Tag::GameSurrender});
    RunUntil(Ben, Tag::GameEnd);
    // The end of the game is told at once, but the result, which carries the rewards, is held back
    // while they are not stored.
    EXPECT_EQ(Ben.Count(Tag::GameEndResult), 0);
    EXPECT_THAT(std::exchange(Errors, {}), Contains(HasSubstr("could not be paid")));

    Server.Database.Execute("PRAGMA query_only = OFF");
    Ben.Player.Send({Tag::SnapshotRequest});
    // The result comes after writing is possible again, and the 25 trophies show that the failed
    // attempt was made good once.
    RunUntil(Ben, Tag::GameEndResult);
    EXPECT_EQ(TrophiesOf(Ben), 25);
}

} // namespace
