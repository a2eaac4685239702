/*
 * Opens games directly in the server's record of games in play, with no hub connection, and checks
 * what settling or paying them does to the stored accounts. A test seats players from their
 * accounts, opens a room, may mark somebody away, and then settles or pays. Whichever comes first
 * closes the game, so a later settling must change nothing.
 */
#include "server/accounts/user_info.h"
#include "tests/support/server/server_fixture.h"

namespace {

using namespace ZQ::Tessaro::Shared;
using LocalServer::Departure;
using LocalServer::FinishedGame;
using Platform::Guid;
using Platform::ToJson;
using Testing::RestPlayer;

class GamesInPlayTest : public Testing::ServerFixture {
protected:
    // Reads the account as stored at the time of the call, so trophies have to be given before the
    // player is seated.
    PlayerModel Seat(const RestPlayer& player) {
        return PlayerOf(Server.Accounts.Load(player.Id), BoosterType::Thunder, Server.Catalog);
    }

    RestPlayer Ben{Ada.Connection, "device-of-ben"};
};

TEST_F(GamesInPlayTest, AGameLeftInPlayCostsOnlyWhoeverHadGone) {
    PlayerModel bot =
        Equip(LocalServer::NameCard(Guid::NewGuid(), "PLAYER_1A2B"), BoosterType::Thunder, Server.Catalog);
    // A BotPlayer that merely has a value marks the player as a bot.
    bot.BotPlayer.emplace();
    // The trophies are changes from the 50 that each player starts with. Under OnlyTheAway, one
    // who left loses 15 and a person who stayed gains 25, while nothing changes if both or neither
    // left. Everyone treats all as gone, so a person facing a bot loses 15 and two people lose
    // nothing.
    const struct {
        const char* Name;
        Departure Leaving;
        bool HasBot, IsAdaAway, IsBenAway;
        int AdasTrophies, BensTrophies;
    } cases[] = {
        {"the server fails under Ada, against a bot", Departure::OnlyTheAway, true, false, false, 0, 0},
        {"Ada went, against a bot", Departure::OnlyTheAway, true, true, false, -15, 0},
        {"the game that started the server ended", Departure::Everyone, true, false, false, -15, 0},
        {"Ben went", Departure::OnlyTheAway, false, false, true, 25, -15},
        {"the server fails under both", Departure::OnlyTheAway, false, false, false, 0, 0},
        {"both went", Departure::OnlyTheAway, false, true, true, 0, 0},
        {"both went with the game that started the server", Departure::Everyone, false, false, true, 0, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        for (const RestPlayer* player : {&Ada, &Ben}) {
            // Starts each case from a new account, since the expected totals count from 50 and not
            // from the result of the case before.
            Server.Accounts.Create(player->Id);
            GiveTrophies(*player, 50);
        }
        const Guid room = Guid::NewGuid();
        Server.GamesInPlay.Open(room, {Seat(Ada), test.HasBot ? bot : Seat(Ben)});
        // Coming back undoes going.
        Server.GamesInPlay.MarkAway(room, Ada.Id, true);
        Server.GamesInPlay.MarkAway(room, Ada.Id, test.IsAdaAway);
        Server.GamesInPlay.MarkAway(room, Ben.Id, test.IsBenAway);
        Server.SettleMatchesInPlay(test.Leaving);
        // Settling again under the harsher rule would cost trophies if the first call had left the
        // game open.
        Server.SettleMatchesInPlay(Departure::Everyone);

        EXPECT_EQ(Ada.User().Progress.value().Trophy, 50 + test.AdasTrophies);
        EXPECT_EQ(Ben.User().Progress.value().Trophy, 50 + test.BensTrophies);
        // A loss also takes one booster, from 5 to 4. A win or a game without a result takes none.
        EXPECT_EQ(Ada.User().Boosters.value().at(0).Quantity, test.AdasTrophies < 0 ? 4 : 5);
        EXPECT_TRUE(Server.GamesInPlay.IsHubRoom(room));
    }
}

TEST_F(GamesInPlayTest, AGamePaidAtItsEndIsNotPaidAgainAsLeft) {
    const FinishedGame game{.RoomId = Guid::NewGuid(), .WinnerId = Ada.Id, .Players = {Seat(Ada), Seat(Ben)}};
    Server.GamesInPlay.Open(*game.RoomId, game.Players);
    // Marks the winner as away, so that settling the game a second time would show as a loss for
    // her.
    Server.GamesInPlay.MarkAway(*game.RoomId, Ada.Id, true);
    Server.GamesInPlay.Pay(game);
    const std::string paid = ToJson(Ada.User()) + ToJson(Ben.User());
    Server.SettleMatchesInPlay();
    EXPECT_EQ(ToJson(Ada.User()) + ToJson(Ben.User()), paid);
    EXPECT_EQ(Ada.User().Progress.value().Trophy, 25);
}

// Ada's game was still on its board when the server stopped, and hears the end when it connects; a game that starts
// anew learns her holdings at the login, and is in no match to end.
TEST_F(GamesInPlayTest, TheEndOfAStoppedGameWaitsForTheGameThatWasInItAlone) {
    for (const bool startsAnew : {false, true}) {
        SCOPED_TRACE(startsAnew);
        Server.GamesInPlay.Open(Guid::NewGuid(), {Seat(Ada), Seat(Ben)});
        Server.SettleMatchesInPlay();
        if (startsAnew) Server.Return(Ada.Id);
        // Taking the ends also removes them, so the second round of the loop starts with none left
        // over from the first.
        const auto ends = Server.GamesInPlay.TakeUnheardEnds(Ada.Id);
        ASSERT_EQ(ends.size(), startsAnew ? 0U : 1U);
        for (const auto& end : ends) EXPECT_EQ(end.End.IsServerFailure, true);
    }
}

} // namespace
