/*
 * Puts the hub endpoint under test from three sides: bare upgrade requests, protocol records
 * written by hand, and whole guests who play a match. They meet on one in-memory network driven by
 * the fixture's clock, so a test makes time pass with Run. Mallory's token opens the hand-written
 * lines, while the guests show whether others suffer from what she does.
 */
#include "platform/net/hub/hub_protocol.h"
#include "shared/state/game/game_finished_dto.h"
#include "tests/support/hub/hub_fixture.h"

namespace {

using namespace Platform::Net;
using namespace std::chrono_literals;
using namespace testing;
using namespace ZQ::Tessaro::Shared;
using Testing::HubPlayer;

const std::string End(1, HubRecordSeparator);
// Built from End, so it must stay below it: strings of one file are constructed in the order they
// are written.
const std::string Handshake = R"({"protocol":"json","version":1})" + End;

std::string Repeated(const std::string& text, int count) {
    std::string all;
    for (int index = 0; index < count; ++index) all += text;
    return all;
}

class HubTest : public Testing::HubFixture {
protected:
    /// A socket on which a test writes the protocol by hand.
    struct Line {
        /// What has come since the last call.
        std::string Read() {
            // Receive gives one event at a time and then nothing, so the loop drains what is there
            // without waiting. The flag is only ever raised: a later Read that finds no event does
            // not make the line look open again.
            std::string text;
            while (const auto event = Socket->Receive()) {
                if (const auto* message = std::get_if<SocketText>(&*event)) text += message->Text;
                IsClosed |= std::holds_alternative<SocketClosed>(*event);
            }
            return text;
        }

        std::string Ask(std::string text) {
            Socket->Send(std::move(text));
            return Read();
        }

        std::unique_ptr<IClientSocket> Socket;
        bool IsClosed = false;
    };

    HubTest() { Network.Serve(HubUrl, Server.HubEndpoint()); }

    Line Dial() { return {Network.Connect(HubPlayer::AddressOf(HubUrl, Mallory.Token))}; }

    /// 101 when the upgrade is accepted.
    int StatusOf(const std::string& target, HttpHeaders headers = {}) {
        IncomingRequest request{.Headers = std::move(headers)};
        request.SetTarget(target);
        const UpgradeAnswer answer = Server.HubEndpoint().Upgrade(request, Network.Connect("http://nowhere.test"));
        const auto* refusal = std::get_if<HttpResponse>(&answer);
        return refusal ? refusal->Status : 101;
    }

    MemoryNetwork Network{Clock};
    Testing::RestPlayer Mallory{Testing::ConnectTo(Server), "device-of-mallory"};
};

TEST_F(HubTest, AdmitsOnlyAValidToken) {
    const std::string path = "/signalr-hubs/client";
    EXPECT_EQ(StatusOf(path + "?access_token=" + Mallory.Token + "&resume=False"), 101);
    EXPECT_EQ(StatusOf(path, {{"Authorization", "Bearer " + Mallory.Token}}), 101);

    EXPECT_EQ(StatusOf(path), 401);
    for (const std::string& token :
         {std::string(), Mallory.Token + "x", Mallory.Id.ToString(), std::string("device-of-mallory")})
        EXPECT_EQ(StatusOf(path + "?access_token=" + token), 401) << token;
    EXPECT_EQ(StatusOf("/elsewhere?access_token=" + Mallory.Token), 404);
}

TEST_F(HubTest, AUserWhoConnectsWithoutEndMustWaitAlone) {
    const std::string target = "/signalr-hubs/client?access_token=" + Mallory.Token;
    // Ten upgrades in a row use up what Mallory may open at once, and the eleventh gets 429. Ada
    // still gets in, so the count is not shared, and a second later Mallory is admitted again.
    for (int attempt = 0; attempt < 10; ++attempt) ASSERT_EQ(StatusOf(target), 101);
    EXPECT_EQ(StatusOf(target), 429);
    EXPECT_EQ(Join("ada").Player.Hub.State(), HubState::Connected);
    Run(1s);
    EXPECT_EQ(StatusOf(target), 101);
}

// A reset makes a newcomer of the account, and a sixth login elsewhere retires the oldest token.
TEST_F(HubTest, ClosesAConnectionWhoseTokenIsRetired) {
    Guest& ada = Join("ada");
    Guest& ben = Join("ben");
    ada.Account.Send("user/reset-me", "{}");
    Run(1s);
    EXPECT_THAT(ada.HeardText, HasSubstr("retired"));
    EXPECT_EQ(ada.Player.Hub.State(), HubState::Closed);
    EXPECT_EQ(ben.Player.Hub.State(), HubState::Connected);

    // Join gave ben his first token, so the last of these logins is one more than the bound and
    // pushes that token out.
    for (std::int64_t login = 0; login < LocalServer::MostLiveTokens; ++login)
        Testing::RestPlayer(Testing::ConnectTo(Server), "ben");
    Run(1s);
    EXPECT_EQ(ben.Player.Hub.State(), HubState::Closed);
}

// Each token that the hub looks up is a query, on the thread that relays the moves.
TEST_F(HubTest, ARetiringLoginCostsTheSameHoweverManyAreConnected) {
    // Fills ben's tokens to the bound, so that both measured logins retire one and their counts
    // can be compared.
    for (std::int64_t login = 0; login < LocalServer::MostLiveTokens; ++login)
        Testing::RestPlayer(Testing::ConnectTo(Server), "ben");
    const auto statementsOfARetiringLogin = [&] {
        const std::uint64_t before = Server.Database.StatementsRun();
        Testing::RestPlayer(Testing::ConnectTo(Server), "ben");
        Run(LocalServer::Server::TickInterval);
        return Server.Database.StatementsRun() - before;
    };
    const std::uint64_t alone = statementsOfARetiringLogin();

    for (int guest = 0; guest < 40; ++guest) Join(fmt::format("guest {}", guest));
    Run(1s);
    // A look-up for each connected guest would add at least 40 statements here.
    EXPECT_EQ(statementsOfARetiringLogin(), alone);
}

TEST_F(HubTest, CompletesEveryCallThatHasAnId) {
    Line line = Dial();
    // The first record comes in two parts, and the second on its heels.
    line.Ask(Handshake.substr(0, 5));
    // Three records come back in order: the handshake's empty answer, the Pong, and the completion
    // of call 7. The target is written in lower case here and is found all the same.
    const std::string answers =
        line.Ask(Handshake.substr(5) + R"({"type":1,"invocationId":"7","target":"ping","arguments":[""]})" + End);
    EXPECT_EQ(answers, "{}" + End + EncodeInvocation("Pong", std::string("Pong")) + Encode(HubCompletion{"7"}));

    EXPECT_THAT(line.Ask(R"({"type":1,"invocationId":"8","target":"Nope","arguments":[]})" + End),
                AllOf(HasSubstr(R"("8")"), HasSubstr("error")));
    // Type 4 asks for a stream in the SignalR protocol, which is refused under the call's id
    // although Ping is a known target.
    EXPECT_THAT(line.Ask(R"({"type":4,"invocationId":"9","target":"Ping","arguments":[]})" + End),
                AllOf(HasSubstr(R"("9")"), HasSubstr("error")));
    EXPECT_EQ(line.Ask(R"({"type":1,"invocationId":"10","target":"SendGameMessage","arguments":[104,{}]})" + End),
              Encode(HubCompletion{"10"}));
    EXPECT_FALSE(line.IsClosed);
}

TEST_F(HubTest, KeepsAQuietLineAliveButNotOneThatNeverFinishesARecord) {
    Line mute = Dial();
    mute.Read();
    Line dripping = Dial();
    // The record is begun and not ended. The x sent after 15 seconds buys it no more time:
    // otherwise the line would still be open at 30 seconds, as it was at 15.
    dripping.Ask(Handshake + R"({"type":1,"target":")");

    Run(15s);
    EXPECT_THAT(dripping.Ask("x"), HasSubstr(Encode(HubPing{})));
    EXPECT_FALSE(dripping.IsClosed);
    mute.Read();
    EXPECT_TRUE(mute.IsClosed);

    Run(15s);
    dripping.Read();
    EXPECT_TRUE(dripping.IsClosed);
}

TEST_F(HubTest, GarbageAndFloodsCostOnlyTheirSender) {
    Guest& ada = Join("ada");
    Guest& ben = Join("ben");
    Pair(ada, ben);
    const auto call = [](const std::string& target, const std::string& arguments) {
        return Handshake + R"({"type":1,"target":")" + target + R"(","arguments":)" + arguments + "}" + End;
    };
    // The first two fail at the handshake. Then come broken JSON, a record of the wrong shape,
    // deep nesting, 5000 characters without a separator, 1000 valid pings at once, and calls whose
    // arguments are missing or of the wrong kind.
    const std::vector<std::string> abuses{
        "hello" + End,
        R"({"protocol":"messagepack","version":1})" + End,
        Handshake + "{" + End,
        Handshake + "[]" + End,
        Handshake + Repeated("[", 1000) + End,
        Handshake + Repeated("x", 5000),
        Handshake + Repeated(Encode(HubPing{}), 1000),
        call("FindMatch", "[]"),
        call("FindMatch", R"([{"Booster":{}}])"),
        call("SendGameMessage", "[{},{}]"),
        call("SendGameMessage", "[405,7]"),
    };
    for (const std::string& abuse : abuses) {
        Line line = Dial();
        EXPECT_THAT(line.Ask(abuse), HasSubstr("error")) << abuse.substr(0, 100);
        EXPECT_TRUE(line.IsClosed) << abuse.substr(0, 100);
        // Eleven lines in a row would meet the limit of ten on Mallory's upgrades. The pause also
        // lets the match of ada and ben go on in between.
        Run(1s);
    }

    RunUntil(ada, Tag::GameEnd);
    EXPECT_EQ(ada.Last<GameFinishedDto>(Tag::GameEnd).GameResultType, GameResultType::Normal);
}

} // namespace
