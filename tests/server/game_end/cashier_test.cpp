/*
 * Settles finished games in two ways and checks who is paid what. Games with two accounts go
 * straight to the server's Cashier, and games that a client ran itself arrive as reports to
 * "game/game-end". In both, the room's id decides whether a game was already paid, so a repeat
 * gets the first answer and moves nothing. The tests compare whole users as JSON to catch changes
 * in fields that they do not name. The last test builds its own server on a database file, because
 * it needs the data to outlive a restart.
 */
#include "server/accounts/user_info.h"
#include "server/refusal.h"
#include "tests/support/files/temporary_folder.h"
#include "tests/support/server/server_fixture.h"

namespace {

using namespace testing;
using namespace ZQ::Tessaro::Shared;
using enum PlayerGameResultType;
using LocalServer::FinishedGame;
using Platform::Guid;
using Platform::ToJson;
using Testing::RestPlayer;

class CashierTest : public Testing::ServerFixture {
protected:
    // The account must still have a Thunder in stock, or PlayerOf refuses the seat.
    PlayerModel Seat(const RestPlayer& player, int score) {
        PlayerModel seated = PlayerOf(Server.Accounts.Load(player.Id), BoosterType::Thunder, Server.Catalog);
        seated.Score = score;
        return seated;
    }

    // Both accounts in one text, so that a single comparison shows that neither has changed.
    std::string BothUsers() { return ToJson(Ada.User()) + ToJson(Ben.User()); }

    RestPlayer Ben{Ada.Connection, "device-of-ben"};
    // Ben must stay declared before Game, whose initializer already loads his account. Ada wins
    // this game with 40 to 31.
    FinishedGame Game{.RoomId = Guid::NewGuid(), .WinnerId = Ada.Id, .Players = {Seat(Ada, 40), Seat(Ben, 31)}};
};

TEST_F(CashierTest, EachOutcomePaysWhatItsLineSays) {
    const struct {
        GameType Type;
        PlayerGameResultType Outcome;
        int TrophiesBefore, Trophies, Gold, Thunder;
        unsigned WheelWins;
    } cases[] = {
        {GameType::Normal, Win, 50, 25, 5, 5, 1},   {GameType::Normal, Draw, 50, 5, 2, 5, 0},
        {GameType::Normal, Lose, 50, -15, 0, 4, 0}, {GameType::Normal, Lose, 4, -4, 0, 4, 0},
        {GameType::Tutorial, Win, 0, 25, 5, 5, 0},  {GameType::Tutorial, Draw, 0, 10, 2, 5, 0},
        {GameType::Tutorial, Lose, 0, 10, 0, 5, 0},
    };
    // A loss costs 15 trophies but never more than there are: from 4 it takes 4, and the reward
    // line says -4 too. Tutorial games pay trophies even for a loss, use up no Thunder and do not
    // count for the wheel.
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} {}", test.Type, test.Outcome));
        // Creating the account again under the same id puts it back to 100 gold and 5 Thunder, so
        // that no row builds on the one before.
        Server.Accounts.Create(Ada.Id);
        GiveTrophies(Ada, test.TrophiesBefore);

        const GameEndPlayerModel result = Ada.Play(test.Outcome, test.Type);
        // The first line is what the outcome itself pays. Bonuses come in lines after it.
        const PlayerRewardItemModel line = result.Rewards.value().Rewards.value().at(0);
        EXPECT_EQ(result.IsWinner, test.Outcome == Win);
        EXPECT_EQ(line.SourceId, "Default");
        EXPECT_EQ(line.ProgressReward.value().Trophy, test.Trophies);
        EXPECT_EQ(line.EconomyReward.value().Gold, test.Gold);

        const UserInfoModel user = Ada.User();
        // The user sent along with the result must be the one after the payment, equal to what a
        // fresh read returns.
        EXPECT_EQ(ToJson(result.UpdatedUserInfo), ToJson(user));
        EXPECT_EQ(user.Progress.value().Trophy, test.TrophiesBefore + test.Trophies);
        EXPECT_EQ(user.Economy.value().Gold, 100 + test.Gold);
        EXPECT_EQ(user.Boosters.value().at(0).Quantity, test.Thunder);
        EXPECT_EQ(user.ProgressiveEvents.value().at(0).CurrentCount, test.WheelWins);
    }
}

TEST_F(CashierTest, ARoomIsPaidOnce) {
    const auto first = Server.Cashier.Settle(Game).For(Ada.Id);
    const std::string paid = BothUsers();
    EXPECT_EQ(Ada.User().Progress.value().Trophy, 25);
    EXPECT_EQ(Ben.User().Boosters.value().at(0).Quantity, 4);

    // The same room is settled again: the answer is the first one, not a second win of 25
    // trophies.
    EXPECT_EQ(ToJson(Server.Cashier.Settle(Game).For(Ada.Id)), ToJson(first));
    EXPECT_EQ(BothUsers(), paid);
}

TEST_F(CashierTest, AFailurePaysNobody) {
    const std::string before = BothUsers();
    FinishedGame broken = Game;
    // Ada's half of the game is still valid. She must get nothing all the same, because the other
    // player has no account and the game is paid as a whole or not at all.
    broken.Players.at(1).UserId = Guid::NewGuid();
    EXPECT_THROW(Server.Cashier.Settle(broken), LocalServer::Refusal);

    Game.ResultType = GameResultType::ServerError;
    Game.WinnerId.reset();
    // A game that ended by a server error is not refused like the one above. It is settled without
    // a winner, and it costs no trophies and no Thunder.
    Server.Cashier.Settle(Game);
    EXPECT_EQ(BothUsers(), before);
}

TEST_F(CashierTest, OnlyTheRecipientLearnsItsHoldingsAndBonuses) {
    // The link must exist before the game is settled, since it is what earns the second reward
    // line.
    Server.Credentials.Link(LoginType::Facebook, "1029384756", Ada.Id);
    const auto settlement = Server.Cashier.Settle(Game);

    const GameEndPlayerModel own = *settlement.For(Ada.Id).GetPlayer(Ada.Id);
    const PlayerRewardItemModel bonus = own.Rewards.value().Rewards.value().at(1);
    EXPECT_EQ(bonus.SourceId, "Facebook");
    EXPECT_EQ(bonus.EconomyOperatorType, OperatorType::Sum);
    EXPECT_EQ(bonus.EconomyValue.value().Gold, 5);
    EXPECT_FALSE(bonus.ProgressReward);
    // 100 at the start, 5 for the win and 5 for the linked login.
    EXPECT_EQ(own.UpdatedUserInfo.value().Economy.value().Gold, 110);

    // For chooses whose copy of the result this is, GetPlayer whom it describes: here it is Ada as
    // Ben sees her.
    const GameEndPlayerModel seen = *settlement.For(Ben.Id).GetPlayer(Ada.Id);
    UserInfoModel nameOnly;
    nameOnly.UserId = Ada.Id;
    nameOnly.Name = Ada.User().Name;
    // The comparison covers the whole user, so any other field of Ada's that reached Ben would
    // make it fail.
    EXPECT_EQ(ToJson(seen.UpdatedUserInfo), ToJson(nameOnly));
    EXPECT_FALSE(seen.ResultEconomy);
    // The bonus line is gone as well, because its source would tell Ben that Ada has linked a
    // Facebook login.
    EXPECT_THAT(seen.Rewards.value().Rewards.value(), SizeIs(1));
    EXPECT_EQ(seen.Score, 40);
    EXPECT_EQ(seen.SelectedBoosterModel.value().BoosterType, BoosterType::Thunder);
}

TEST_F(CashierTest, AReportedGameTouchesOnlyItsReporter) {
    // The bot has a name card and equipment but no account on the server.
    PlayerModel bot = Equip(LocalServer::NameCard({}, "PLAYER_1A2B"), BoosterType::MrX, Server.Catalog);
    bot.Score = 55;
    // Ada's seat claims another name, 9999 gold and to be a bot. The checks below show that her
    // account decides the name and the gold, and that just the score is taken from the report.
    PlayerModel boastful = Seat(Ada, 12);
    boastful.Name = "Mallory";
    boastful.Economy = EconomyModel{9999};
    boastful.BotPlayer.emplace();
    RoomDefinitionModel room{
        .RoomId = Guid::NewGuid(), .Players = {{boastful, bot, Seat(Ben, 1)}}, .WinnerUserId = Ben.Id};
    // A client may not declare another account the winner. With the same players and a different
    // winner, the report is accepted below.
    EXPECT_EQ(Ada.RefusalOf("game/game-end", room), "invalid_request");

    const std::string ben = ToJson(Ben.User());
    // Guid{} stands for a win by the bot. The refused attempt has not used up the room's id, so it
    // can be sent again.
    room.WinnerUserId = Guid{};
    const auto result = Ada.Post<RoomDefinitionModel>("game/game-end", room).GameEndResult.value();
    EXPECT_EQ(result.WinnerId, Guid{});
    // Three players were reported, but Ben is left out of the result: a report speaks for its
    // sender and the bot.
    ASSERT_THAT(result.Players.value(), SizeIs(2));
    const GameEndPlayerModel& own = result.Players->at(0);
    EXPECT_EQ(own.Score, 12);
    EXPECT_NE(own.UpdatedUserInfo.value().Name, "Mallory");
    // The game was lost, so the gold stays at 100 and one of the five Thunder is gone.
    EXPECT_EQ(own.UpdatedUserInfo.value().Economy.value().Gold, 100);
    EXPECT_EQ(own.UpdatedUserInfo.value().Boosters.value().at(0).Quantity, 4);
    const GameEndPlayerModel& rival = result.Players->at(1);
    EXPECT_TRUE(rival.IsWinner);
    EXPECT_EQ(rival.Score, 55);
    EXPECT_EQ(rival.UpdatedUserInfo.value().Name, "PLAYER_1A2B");
    EXPECT_EQ(rival.SelectedBoosterModel.value().BoosterType, BoosterType::MrX);
    EXPECT_EQ(ToJson(Ben.User()), ben);
}

// The winner in a report sets the outcome: the reporter's own id is a win, Guid{} a loss, and no
// winner a draw, which is why Ben's report of the same room pays him 5 trophies.
TEST_F(CashierTest, AReportedRoomIsPaidOnceAndOnlyWhenTheClientRanIt) {
    const RoomDefinitionModel won{.RoomId = Guid::NewGuid(), .WinnerUserId = Ada.Id};
    const std::string first = ToJson(Ada.Post<RoomDefinitionModel>("game/game-end", won));
    const std::string paid = ToJson(Ada.User());
    EXPECT_EQ(Ada.User().Progress.value().Trophy, 25);
    // However the repeat tells the game, it hears the first answer.
    const RoomDefinitionModel repeats[] = {
        won, {.RoomId = won.RoomId, .WinnerUserId = Guid{}}, {.RoomId = won.RoomId, .GameType = GameType::Tutorial}};
    for (const RoomDefinitionModel& repeat : repeats) {
        SCOPED_TRACE(ToJson(repeat));
        // The repeats call the game a loss or a tutorial, which would pay differently. Room and
        // reporter alone identify the game, so the first telling stands.
        EXPECT_EQ(ToJson(Ada.Post<RoomDefinitionModel>("game/game-end", repeat)), first);
    }
    EXPECT_EQ(ToJson(Ada.User()), paid);

    // Another player's report of the same room is that player's own game.
    EXPECT_EQ(Ben.Post<RoomDefinitionModel>("game/game-end", RoomDefinitionModel{.RoomId = won.RoomId})
                  .GameEndResult.value()
                  .Players->at(0)
                  .Rewards.value()
                  .Rewards->at(0)
                  .ProgressReward->Trophy,
              5);

    const Guid hubRoom = Guid::NewGuid();
    // This room is being played on the server, which will settle it itself. A report from the
    // client must not get in first with a win.
    Server.GamesInPlay.Open(hubRoom, Game.Players);
    // The reply echoes the bot's name as it echoes the code.
    PlayerModel longNamedBot;
    // One character more than the 64 that a later test sends as a game code and has accepted.
    longNamedBot.Name = std::string(65, 'x');
    const RoomDefinitionModel refused[] = {{.RoomId = hubRoom, .WinnerUserId = Ada.Id},
                                           {.GameCode = std::string(65, 'x'), .RoomId = Guid::NewGuid()},
                                           {.RoomId = Guid::NewGuid(), .Players = std::vector{longNamedBot}},
                                           {.RoomId = Guid::NewGuid(), .GameType = GameType{99}},
                                           {.RoomId = Guid::NewGuid(), .GameType = GameType{-1}}};
    // The two game types lie on either side of the valid range, so a check of the upper end alone
    // would let -1 through.
    for (const RoomDefinitionModel& room : refused) {
        SCOPED_TRACE(ToJson(room));
        EXPECT_EQ(Ada.RefusalOf("game/game-end", room), "invalid_request");
    }
    EXPECT_EQ(ToJson(Ada.User()), paid);
}

TEST_F(CashierTest, AReportWithoutARoomIsPaidEachTime) {
    const RoomDefinitionModel won{.GameCode = "Single", .WinnerUserId = Ada.Id};
    // Without a room's id nothing tells a repeat from a new game, so the same report pays 25
    // trophies twice.
    for (const int trophies : {25, 50}) {
        const auto reply = Ada.Post<RoomDefinitionModel>("game/game-end", won);
        // ResultProgress is the total after the game, not what the game paid.
        EXPECT_EQ(reply.GameEndResult.value().Players->at(0).ResultProgress.value().Trophy, trophies);
        EXPECT_EQ(Ada.User().Progress.value().Trophy, trophies);
    }
}

TEST_F(CashierTest, OnlyTheNewestRepliesAreKeptAndNoRoomIsPaidTwice) {
    std::vector<RoomDefinitionModel> rooms;
    std::vector<std::string> replies;
    // The size of the database in bytes, counted in whole pages. The bound below allows 200 bytes
    // for each of the 200 reports, 40,000 in all, and 8192 for each reply that is kept; storing
    // every reply in full would grow past that.
    const auto size = [&] {
        return Server.Database.QueryFirst("PRAGMA page_count").value().Integer(0) *
               Server.Database.QueryFirst("PRAGMA page_size").value().Integer(0);
    };
    const std::int64_t before = size();
    for (int count = 0; count < 200; ++count) {
        // The code has the greatest length that is accepted, which makes each reply large.
        rooms.push_back({.GameCode = std::string(64, 'x'), .RoomId = Guid::NewGuid(), .WinnerUserId = Ada.Id});
        replies.push_back(ToJson(Ada.Post<RoomDefinitionModel>("game/game-end", rooms.back())));
    }
    // Each report keeps no more than its ids; the replies take what they take once.
    EXPECT_LT(size() - before, 200 * 200 + LocalServer::Cashier::KeptReplies * 8192);

    const std::string paid = ToJson(Ada.User());
    EXPECT_EQ(ToJson(Ada.Post<RoomDefinitionModel>("game/game-end", rooms.back())), replies.back());
    // Counted from the end, this is the oldest report whose reply is still kept, so it gets its
    // answer word for word.
    const auto& oldest = rooms.end()[-LocalServer::Cashier::KeptReplies];
    EXPECT_EQ(ToJson(Ada.Post<RoomDefinitionModel>("game/game-end", oldest)),
              replies.end()[-LocalServer::Cashier::KeptReplies]);
    // One report older, and the reply is gone. The room is still known as paid, so the repeat is
    // refused instead of being paid as a new game.
    EXPECT_EQ(Ada.RefusalOf("game/game-end", rooms.end()[-LocalServer::Cashier::KeptReplies - 1]), "nothing_to_claim");
    EXPECT_EQ(Ada.RefusalOf("game/game-end", rooms.front()), "nothing_to_claim");
    EXPECT_EQ(ToJson(Ada.User()), paid);
}

TEST_F(CashierTest, AReportCannotBlowUpItsReply) {
    std::string players = "{}";
    for (int count = 0; count < 1000; ++count) players += ",{}";
    // The request lists 1001 empty players in about 3 KB. If each came back with its fields filled
    // in, the reply would be many times larger; below 10,000 bytes there is room for fewer than 10
    // bytes a player.
    const auto reply =
        Ada.Send("game/game-end", R"({"RoomId":")" + Guid::NewGuid().ToString() + R"(","Players":[)" + players + "]}");
    EXPECT_EQ(reply.Status, 200);
    EXPECT_LT(reply.Body.size(), 10'000u);
}

} // namespace

namespace {

TEST(StoredReports, AReplyThatThePreviousVersionKeptStillAnswersItsRepeat) {
    const Testing::TemporaryFolder folder;
    const Platform::ManualClock clock{Platform::DateTime::Parse("2026-03-01T12:00:00Z")};
    // The database is a file, so that the second server finds what the first one left.
    const LocalServer::ServerSettings settings{.DatabaseFile = folder.Path() / "server.db", .Seed = 1};
    const RoomDefinitionModel won{.RoomId = Guid::NewGuid(), .WinnerUserId = Guid{}};
    std::string first;
    {
        // The inner block closes the first server before another one opens the same file.
        LocalServer::Server server(clock, settings);
        RestPlayer ada(Testing::ConnectTo(server), "device-of-ada");
        // A genuine reply is needed as a sample. It comes from a different room and from a draw,
        // whereas the repeat sent later reports a loss, so a newly settled game could not give the
        // same text.
        first = ToJson(ada.Post<RoomDefinitionModel>("game/game-end", RoomDefinitionModel{.RoomId = Guid::NewGuid()}));
        // As the previous version stored it: the whole reply, beside the room and the reporter.
        server.Database.Execute("DROP TABLE unheard_ends");
        server.Database.Execute("DROP TABLE report_replies");
        server.Database.Execute("DROP TABLE reported_rooms");
        server.Database.Execute(R"(
            CREATE TABLE reported_rooms (
                room_id TEXT NOT NULL,
                account_id TEXT NOT NULL REFERENCES accounts,
                reply TEXT NOT NULL,
                PRIMARY KEY (room_id, account_id)
            ) WITHOUT ROWID
        )");
        // The sample is filed under the room that is reported after the restart, as if that room
        // had already been answered.
        server.Database.Execute("INSERT INTO reported_rooms VALUES (?, ?, ?)",
                                {won.RoomId.ToString(), ada.Id.ToString(), first});
        // SQLite keeps this number in the file for the application's own use. Set back to 5, it
        // matches the older tables made above, so that the next start brings them up to date.
        server.Database.Execute("PRAGMA user_version = 5");
    }
    LocalServer::Server server(clock, settings);
    // The same device name leads back to the same account, which the stored row refers to.
    RestPlayer ada(Testing::ConnectTo(server), "device-of-ada");
    const std::string paid = ToJson(ada.User());
    EXPECT_EQ(ToJson(ada.Post<RoomDefinitionModel>("game/game-end", won)), first);
    // The stored answer is passed on without a payment: even the Thunder that a loss would cost is
    // still there.
    EXPECT_EQ(ToJson(ada.User()), paid);
}

} // namespace
