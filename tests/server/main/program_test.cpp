/*
 * Starts the real server program as a process of its own and ends it by signals or closed input,
 * or damages its files, to see what survives in its folder. The usual course is to act through
 * REST or the hub, end the process, restart it on the same folder and compare accounts. Sockets
 * and time are real here, so hubs are polled against a deadline instead of a clock being advanced.
 * The fixture's in-process server runs beside it: it supplies the catalog's delays and, in the
 * last test, an Ada who is never interrupted.
 */
#include <csignal>
#include <future>
#include <thread>

#include "platform/core/file.h"
#include "platform/net/transport/web_socket_client.h"
#include "shared/state/economy/buy_gold_dtos.h"
#include "shared/state/game/game_end_result_dto.h"
#include "shared/state/game/game_finished_dto.h"
#include "shared/state/ladder/ladder_reward_claim_dto.h"
#include "shared/state/settings/secrets.h"
#include "tests/support/files/temporary_folder.h"
#include "tests/support/hub/hub_player.h"
#include "tests/support/loopback/raw_peer.h"
#include "tests/support/server/server_fixture.h"
#include "tests/support/server_process/server_process.h"

namespace {

using namespace testing;
using namespace ZQ::Tessaro::Shared;
using Platform::ToJson;
using Testing::RestPlayer;
using Testing::ServerProcess;

// Player and the fixture's Ada use the same device id on two servers, so they are two accounts
// with separate holdings.
class ProgramTest : public Testing::ServerFixture {
protected:
    Testing::TemporaryFolder Folder;
    // Declared after the folder and before the player, who needs its address to connect. It is
    // optional so that a test can replace the process.
    std::optional<ServerProcess> Program{Folder.Path()};
    RestPlayer Player{Program->Connect(), AdasDevice};

    // The old process object is destroyed by emplace before the new one is made, which matters
    // because two servers cannot share a folder. Player gets a new connection but keeps id and
    // token, so later calls also show that the token outlived the restart.
    void Restart() {
        Program.emplace(Folder.Path());
        Player.Connection = Program->Connect();
    }
};

TEST_F(ProgramTest, StopsInOrderOnASignalOrWhenItsParentIsGone) {
    const std::string address = R"(http://127\.0\.0\.1:[0-9]+)";
    EXPECT_THAT(Program->FirstLine, MatchesRegex("listening api=" + address + " hub=" + address));
    Program->Signal(SIGTERM);
    EXPECT_EQ(Program->Wait(), 0);

    Restart();
    EXPECT_EQ(Player.Send("user/user-boosters").Status, 200);
    // The end of its input is how the program learns that its parent is gone.
    Program->CloseInput();
    EXPECT_EQ(Program->Wait(), 0);
}

TEST_F(ProgramTest, AMatchWhoseRewardsWereAnnouncedStaysPaidAfterAKill) {
    using Testing::HubPlayer;
    const Platform::SystemClock clock;
    Platform::Net::WebSocketClient sockets;
    const auto enter = [&](const RestPlayer& account) {
        return HubPlayer(sockets, clock, HubPlayer::AddressOf(Program->HubUrl, account.Token), account.Id,
                         Server.Catalog.Delays);
    };
    HubPlayer winner = enter(Player);
    HubPlayer loser = enter(RestPlayer(Program->Connect(), "device-of-ben"));
    bool isAnnounced = false;
    winner.OnHeard = [&](const auto& message) { isAnnounced |= message.Tag == GameMessageTag::GameEndResult; };
    // Surrendering at once decides the match without any play, so the winner's reward is soon
    // announced.
    loser.OnHeard = [&](const auto& message) {
        if (message.Tag == GameMessageTag::MatchSuccess) loser.Send({GameMessageTag::GameSurrender});
    };

    winner.Find();
    loser.Find();
    for (; !isAnnounced; std::this_thread::yield()) {
        ASSERT_LT(clock.Elapsed(), std::chrono::minutes(1));
        winner.Hub.Poll();
        loser.Hub.Poll();
    }
    // A killed process cannot finish any writing, so the 25 trophies are there after the restart
    // only if they were stored before the announcement.
    Program->Signal(SIGKILL);

    Restart();
    EXPECT_EQ(Player.User().Progress.value().Trophy, 25);
}

TEST_F(ProgramTest, OnlyAServerStartedForTestingLetsASearchChooseTheGameBetweenTwoPeople) {
    using Testing::HubPlayer;
    const Platform::SystemClock clock;
    Platform::Net::WebSocketClient sockets;
    const MatchMakingRequestDto choice{
        .Booster = BoosterType::Thunder, .CustomSeed = 424242, .GameMode = GameMode::SpecialGifts};
    for (const bool isForTesting : {false, true}) {
        const Testing::TemporaryFolder folder;
        ServerProcess program(folder.Path(), isForTesting ? std::vector<std::string>{"--searches-choose-games"}
                                                          : std::vector<std::string>{});
        const auto enter = [&](const std::string& device) {
            const RestPlayer account(program.Connect(), device);
            return HubPlayer(sockets, clock, HubPlayer::AddressOf(program.HubUrl, account.Token), account.Id,
                             Server.Catalog.Delays);
        };
        HubPlayer ada = enter(AdasDevice);
        HubPlayer ben = enter("device-of-ben");
        std::optional<GameDefinitionModel> game;
        ada.OnHeard = [&](const HubPlayer::HubMessage& message) {
            if (message.Tag == GameMessageTag::MatchSuccess)
                game = message.Read<MatchMakingResponseDto>().GameDefinition.value();
        };
        for (HubPlayer* player : {&ada, &ben}) {
            player->IsPlaying = false;
            player->Find(choice);
        }
        for (; !game; std::this_thread::yield()) {
            ASSERT_LT(clock.Elapsed(), std::chrono::minutes(1));
            ada.Hub.Poll();
            ben.Hub.Poll();
        }
        // Without the option the seed must not be the one asked for, and the mode falls back to
        // Classic.
        EXPECT_EQ(game->RandomSeed == choice.CustomSeed, isForTesting);
        EXPECT_EQ(game->GameMode, isForTesting ? GameMode::SpecialGifts : GameMode::Classic);
    }
}

TEST_F(ProgramTest, AMatchLeftInPlayCostsOnlyWhoeverHadGoneWhenTheServerStopsOrDiesAndIsToldToWhoeverStayed) {
    using Testing::HubPlayer;
    const Platform::SystemClock clock;
    Platform::Net::WebSocketClient sockets;
    const RestPlayer ben(Program->Connect(), "device-of-ben");
    std::optional<HubPlayer> adasGame;
    std::optional<HubPlayer> bensGame;
    bool isAdaPlaying = false;
    bool isBenPlaying = false;
    const auto enter = [&](std::optional<HubPlayer>& game, const RestPlayer& account, bool& isPlaying) {
        isPlaying = false;
        game.emplace(sockets, clock, HubPlayer::AddressOf(Program->HubUrl, account.Token), account.Id,
                     Server.Catalog.Delays);
        // Set before Find, so that no TurnStarted is missed. The flag is held by reference and was
        // cleared above, because a later match uses it again.
        game->OnHeard = [&isPlaying](const auto& message) { isPlaying |= message.Tag == GameMessageTag::TurnStarted; };
        game->Find();
    };
    // Real time passes here: about every 10 ms each open game is ticked by 0.01 seconds, until the
    // condition holds or 30 seconds are over.
    const auto pollUntil = [&](const std::function<bool()>& isDone) {
        const auto deadline = clock.Elapsed() + std::chrono::seconds(30);
        constexpr auto Frame = std::chrono::milliseconds(10);
        while (!isDone() && clock.Elapsed() < deadline) {
            for (auto* game : {&adasGame, &bensGame}) {
                if (*game) (*game)->Tick(std::chrono::duration<float>(Frame).count());
            }
            std::this_thread::sleep_for(Frame);
        }
        ASSERT_TRUE(isDone());
    };
    // The first booster in the list is the Thunder, of which a new account has five.
    const auto thundersOf = [](auto&& player) { return player.User().Boosters.value().at(0).Quantity; };

    const auto stop = [&](const std::function<void()>& how) {
        how();
        // Wait blocks, so it runs on another thread while the open games are still ticked and can
        // hear what the server says as it stops. They are closed, and the server restarted, once
        // the process is gone.
        auto end = std::async(std::launch::async, [&] { return Program->Wait(); });
        pollUntil([&] { return end.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        adasGame.reset();
        bensGame.reset();
        Restart();
        return end.get();
    };

    // Ben closes his game in the middle of the match; then the server is told to stop while Ada still plays.
    enter(adasGame, Player, isAdaPlaying);
    enter(bensGame, ben, isBenPlaying);
    pollUntil([&] { return isAdaPlaying && isBenPlaying; });
    bensGame.reset();
    // A second of play gives the server time to notice that Ben is gone before it is told to stop.
    const auto hasBenGone = clock.Elapsed() + std::chrono::seconds(1);
    pollUntil([&] { return clock.Elapsed() > hasBenGone; });
    // Ada gets the 25 trophies of a win, and Ben, who left, is down from five Thunders to four.
    EXPECT_EQ(stop([&] { Program->Signal(SIGTERM); }), 0);
    EXPECT_EQ(Player.User().Progress.value().Trophy, 25);
    EXPECT_EQ(thundersOf(RestPlayer(Program->Connect(), "device-of-ben")), 4);

    // Ada is in the middle of a match against a bot when the server is stopped, or dies: she has not left it.
    for (const int signal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(signal);
        enter(adasGame, Player, isAdaPlaying);
        pollUntil([&] { return isAdaPlaying; });
        // A process that a signal killed is reported as 128 plus the signal's number, 137 for
        // SIGKILL; after SIGTERM the program ends by itself with 0.
        EXPECT_EQ(stop([&] { Program->Signal(signal); }), signal == SIGKILL ? 128 + SIGKILL : 0);
        // Her game is still on its board when the hub is back, and must hear there how the match ended: also when
        // its token has lapsed meanwhile, so that it logs in before it connects, and asks for the board's snapshot.
        const bool logsInFirst = signal == SIGKILL;
        // After SIGTERM she connects with her old token and is told unasked. After SIGKILL she has
        // a new one, hears no rewards on connecting, and is told once she asks for the snapshot.
        if (logsInFirst) Player.LogIn();
        std::optional<GameResultType> end;
        std::optional<GameEndResultDto> rewards;
        adasGame.emplace(sockets, clock, HubPlayer::AddressOf(Program->HubUrl, Player.Token), Player.Id,
                         Server.Catalog.Delays);
        adasGame->OnHeard = [&](const HubPlayer::HubMessage& message) {
            if (message.Tag == GameMessageTag::GameEnd) end = message.Read<GameFinishedDto>().GameResultType;
            if (message.Tag == GameMessageTag::GameEndResult) rewards = message.Read<GameEndResultDto>();
        };
        if (logsInFirst) {
            pollUntil([&] { return adasGame->Hub.State() == Platform::Net::HubState::Connected; });
            EXPECT_FALSE(rewards.has_value());
            adasGame->Send({GameMessageTag::SnapshotRequest});
        }
        pollUntil([&] { return rewards.has_value(); });
        adasGame.reset();
        EXPECT_EQ(end, GameResultType::ServerError);
        // The match is called off: she still has the 25 trophies from before, and no Thunder is
        // spent.
        EXPECT_EQ(rewards->GetPlayer(Player.Id)->UpdatedUserInfo.value().Progress.value().Trophy, 25);
        EXPECT_EQ(Player.User().Progress.value().Trophy, 25);
        EXPECT_EQ(thundersOf(Player), 5);
    }

    // The game that started the server ends in the middle of a match, and takes the server with it.
    enter(adasGame, Player, isAdaPlaying);
    pollUntil([&] { return isAdaPlaying; });
    EXPECT_EQ(stop([&] { Program->CloseInput(); }), 0);
    // This time Ada counts as the one who left: 25 trophies less 15 are 10, and one of five
    // Thunders is gone.
    EXPECT_EQ(Player.User().Progress.value().Trophy, 10);
    EXPECT_EQ(thundersOf(Player), 4);
}

TEST_F(ProgramTest, ASecondServerDoesNotGetTheFolder) {
    ServerProcess second(Folder.Path());
    EXPECT_THAT(second.FirstLine, StartsWith("glimora-server: Another server is using"));
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_EQ(Player.LogIn().UserId, Player.Id);
}

// The server of many players may not lose their accounts unasked; the one of a player's own game starts anew.
TEST_F(ProgramTest, ADamagedDatabaseStopsASharedServerAndIsSetAsideByAPlayersOwn) {
    const auto database = Folder.Path() / "server.db";
    const auto aside = Folder.Path() / "server.db.damaged";
    const std::string garbage(8192, 'x');
    const std::string setAside = "--set-aside-damaged-database";
    Program->CloseInput();
    ASSERT_EQ(Program->Wait(), 0);
    // Done only after the server has stopped, so that nothing of its own is written over the
    // garbage.
    Platform::ReplaceFile(database, garbage);

    Program.emplace(Folder.Path());
    EXPECT_THAT(Program->FirstLine, AllOf(StartsWith("glimora-server: " + database.string() + " is damaged"),
                                          HasSubstr("holds the players' accounts, so the server does not start")));
    EXPECT_EQ(Program->Wait(), 1);
    EXPECT_EQ(Platform::ReadFile(database), garbage);

    Program.emplace(Folder.Path(), std::vector{setAside});
    EXPECT_THAT(Program->Lines, Contains("set-aside file=" + aside.string()));
    EXPECT_EQ(Platform::ReadFile(aside), garbage);
    Player.Connection = Program->Connect();
    const auto anew = Player.LogIn().UserId;
    EXPECT_NE(anew, Player.Id);

    // A whole database is left as it is.
    Program.emplace(Folder.Path(), std::vector{setAside});
    EXPECT_THAT(Program->Lines, ElementsAre(StartsWith("listening ")));
    Player.Connection = Program->Connect();
    EXPECT_EQ(Player.LogIn().UserId, anew);
    EXPECT_EQ(Platform::ReadFile(aside), garbage);
}

// Damage in a table's page shows only once that page is read: at the start, at every login, or seldom.
TEST_F(ProgramTest, DamageInAnyPageIsFoundBeforeAPlayersOwnServerServesAndEveryCopyIsKept) {
    const auto database = Folder.Path() / "server.db";
    Program->CloseInput();
    ASSERT_EQ(Program->Wait(), 0);
    // Kept as the pattern for every damaged file, so that just one page is spoiled at a time. The
    // page size is read from it too: bytes 16 and 0 would give 16 * 256 = 4096.
    const std::string whole = Platform::ReadFile(database);
    // Big-endian, at 16 in the header.
    const std::size_t pageSize =
        (static_cast<unsigned char>(whole.at(16)) << 8) | static_cast<unsigned char>(whole.at(17));
    // Pages count from 1: with 4096 bytes each, page 3 is the bytes 8192 to 12287.
    const auto damage = [&](std::size_t page) {
        std::string content = whole;
        content.replace((page - 1) * pageSize, pageSize, pageSize, '\xa5');
        Platform::ReplaceFile(database, content);
    };
    const auto asideName = [&](std::size_t number) {
        return Folder.Path() / (number == 1 ? "server.db.damaged" : fmt::format("server.db.damaged.{}", number));
    };

    // The folder is not cleared between passes, so the copies pile up and the one with page n
    // damaged is copy n. Copy 1 has no number in its name.
    for (const std::size_t page : {1, 2, 3, 4, 5}) {
        damage(page);
        Program.emplace(Folder.Path(), std::vector<std::string>{"--set-aside-damaged-database"});
        EXPECT_THAT(Program->Lines, Contains("set-aside file=" + asideName(page).string())) << page;
        Player.Connection = Program->Connect();
        EXPECT_NE(Player.LogIn().UserId, Player.Id) << page;
        Program->CloseInput();
        ASSERT_EQ(Program->Wait(), 0);
    }
    // Opening a file writes to its header, but the damage stays as it was found.
    for (const std::size_t page : {2, 3, 4, 5}) {
        const std::string kept = Platform::ReadFile(asideName(page));
        EXPECT_TRUE(kept.substr((page - 1) * pageSize, pageSize) == std::string(pageSize, '\xa5')) << page;
    }

    // A shared server reads only what it needs to start, and refuses once damage is met.
    damage(4);
    // The second start shows that the first one repaired and moved nothing.
    for (int start = 0; start < 2; ++start) {
        Program.emplace(Folder.Path());
        EXPECT_THAT(Program->FirstLine, AllOf(StartsWith("glimora-server: " + database.string() + " is damaged"),
                                              HasSubstr("so the server does not start")))
            << start;
        EXPECT_EQ(Program->Wait(), 1);
    }
    EXPECT_TRUE(std::filesystem::exists(database));
    // The loop above left five copies; a sixth would mean that a shared server had set its file
    // aside.
    EXPECT_FALSE(std::filesystem::exists(Folder.Path() / "server.db.damaged.6"));
}

TEST_F(ProgramTest, ItsFilesArePrivateAndHoldNoCredential) {
    const auto secrets = Platform::FromJson<Secrets>(Platform::ReadFile(Folder.Path() / "secrets.json"));
    EXPECT_THAT(secrets.TEST_BUY_GOLD_SECRET.value(), SizeIs(56));
    EXPECT_EQ(Player.RefusalOf("economy/buy-gold", BuyGoldInputDto{1, secrets.TEST_BUY_GOLD_SECRET}), "");

    std::string stored;
    for (const auto& file : std::filesystem::directory_iterator(Folder.Path())) {
        using std::filesystem::perms;
        EXPECT_EQ(file.status().permissions(), perms::owner_read | perms::owner_write) << file;
        stored += Platform::ReadFile(file);
    }
    // The player's id must be found, or the two searches below would prove little: they also
    // succeed on files in which nothing was stored.
    EXPECT_NE(stored.find(Player.Id.ToString()), stored.npos);
    EXPECT_EQ(stored.find(Player.Token), stored.npos);
    EXPECT_EQ(stored.find(AdasDevice), stored.npos);
}

TEST_F(ProgramTest, GarbageCostsItsSenderTheConnection) {
    Testing::RawPeer peer(Program->ApiUrl);
    // The three bytes of the body match the Content-Length, so the server has the whole request
    // and need not wait for more before it answers.
    peer.Send("POST /api/app/account/loginOrRegister-v3? HTTP/1.1\r\nContent-Length: 3\r\n\r\n{[}");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (!peer.HasEnded()) ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    EXPECT_THAT(peer.Received(), StartsWith("HTTP/1.1 400"));
    EXPECT_EQ(Player.LogIn().UserId, Player.Id);
}

/// An endless story of wins, claims and purchases that does not depend on chance.
void TakeStep(const RestPlayer& player, int step) {
    switch (step % 3) {
        case 0: player.Play(PlayerGameResultType::Win, GameType::Tutorial); break;
        // Each checkpoint comes up twice: steps 1 and 4 claim number 1, steps 7 and 10 number 2.
        // RefusalOf takes a refusal as an answer, so a claim made too early or a purchase without
        // enough gold does not end the story.
        case 1: player.RefusalOf("ladder/claim", LadderRewardClaimDto{.CheckPointId = step / 6 + 1}); break;
        default: player.RefusalOf("boosters/buy-booster-with-gold", BuyBoosterInputDto{BoosterType::Thunder, 1});
    }
}

// Takes only what the story changes. The id and the name are left out, because they need not agree
// between the two servers.
std::string HoldingsOf(RestPlayer& player) {
    const UserInfoModel user = player.User();
    return ToJson(user.Economy) + ToJson(user.Progress) + ToJson(user.Boosters) + ToJson(user.UserLadder);
}

// Ada lives the same story on a server that never dies.
TEST_F(ProgramTest, BeingKilledLosesNothingAcknowledgedAndPaysNothingTwice) {
    int step = 0;
    for (int death = 0; death < 25; ++death) {
        const int firstStep = step;
        std::future<void> killer;
        try {
            for (;; ++step) {
                // The kill comes from another thread while the step is on its way, so it can
                // strike before, during or after the server's work. The offset runs from 0 to 3:
                // when death is 6, it is the third step of the round.
                if (step == firstStep + death % 4)
                    killer = std::async(std::launch::async, [&] { Program->Signal(SIGKILL); });
                TakeStep(Player, step);
                // Ada follows only when Player's step was answered. A lost reply throws first, so
                // step still names the doubtful one after the catch.
                TakeStep(Ada, step);
            }
        } catch (const std::runtime_error&) {
            killer.get();
        }
        ASSERT_EQ(Program->Wait(), 128 + SIGKILL);
        Restart();

        // The step that got no reply happened wholly, or not at all. A claim is simply made again.
        const bool isClaim = step % 3 == 1;
        // A claim pays once however often it is made, so repeating it settles the doubt, and Ada's
        // follows.
        if (isClaim) TakeStep(Player, step);
        // If the holdings differ, the step was done and Ada catches up. If they are equal, it had
        // no effect and step stays, so the next round takes it again.
        if (isClaim || HoldingsOf(Player) != HoldingsOf(Ada)) TakeStep(Ada, step++);
        ASSERT_EQ(HoldingsOf(Player), HoldingsOf(Ada)) << "at step " << step;
    }
}

} // namespace
