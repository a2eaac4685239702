#include <csignal>
#include <future>
#include <thread>

#include "platform/core/file.h"
#include "platform/net/transport/web_socket_client.h"
#include "shared/state/economy/buy_gold_dtos.h"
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

class ProgramTest : public Testing::ServerFixture {
protected:
    Testing::TemporaryFolder Folder;
    std::optional<ServerProcess> Program{Folder.Path()};
    RestPlayer Player{Program->Connect(), AdasDevice};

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
    Program->Signal(SIGKILL);

    Restart();
    EXPECT_EQ(Player.User().Progress.value().Trophy, 25);
}

TEST_F(ProgramTest, ASecondServerDoesNotGetTheFolder) {
    ServerProcess second(Folder.Path());
    EXPECT_THAT(second.FirstLine, StartsWith("glimora-server: Another server is using"));
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_EQ(Player.LogIn().UserId, Player.Id);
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
    EXPECT_NE(stored.find(Player.Id.ToString()), stored.npos);
    EXPECT_EQ(stored.find(Player.Token), stored.npos);
    EXPECT_EQ(stored.find(AdasDevice), stored.npos);
}

TEST_F(ProgramTest, GarbageCostsItsSenderTheConnection) {
    Testing::RawPeer peer(Program->ApiUrl);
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
        case 1: player.RefusalOf("ladder/claim", LadderRewardClaimDto{.CheckPointId = step / 6 + 1}); break;
        default: player.RefusalOf("boosters/buy-booster-with-gold", BuyBoosterInputDto{BoosterType::Thunder, 1});
    }
}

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
                if (step == firstStep + death % 4)
                    killer = std::async(std::launch::async, [&] { Program->Signal(SIGKILL); });
                TakeStep(Player, step);
                TakeStep(Ada, step);
            }
        } catch (const std::runtime_error&) {
            killer.get();
        }
        ASSERT_EQ(Program->Wait(), 128 + SIGKILL);
        Restart();

        // The step that got no reply happened wholly, or not at all. A claim is simply made again.
        const bool isClaim = step % 3 == 1;
        if (isClaim) TakeStep(Player, step);
        if (isClaim || HoldingsOf(Player) != HoldingsOf(Ada)) TakeStep(Ada, step++);
        ASSERT_EQ(HoldingsOf(Player), HoldingsOf(Ada)) << "at step " << step;
    }
}

} // namespace
