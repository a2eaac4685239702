/*
 * Follows WebSocket connections through their whole life: opening, ordered messages, an orderly
 * close, refusal, sudden loss and a hub that reconnects. Client events gathered by SocketLog are
 * compared with the texts and close counts in Server.Peers, so both ends are checked.
 */
#include "platform/net/hub/hub_client.h"
#include "tests/platform/net/transport/loopback_fixture.h"

namespace Platform::Net {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using WebSocketTest = LoopbackFixture;

TEST_F(WebSocketTest, CarriesMessagesInOrderAndFlushesBeforeEitherSideCloses) {
    Server.Greeting = "hello";
    Server.OnText = Echo;
    const std::string large(60'000, 'x');
    Testing::SocketLog client{Sockets->Connect(BaseUrl + "/hub?access_token=a%2Bb")};
    // Sent before the connection has had a turn to open, so it must be kept and delivered later.
    client.Socket->Send("early");
    client.Socket->Send(large);
    // The four events are the opening, the greeting and the two echoes.
    Until([&] { return client.Poll().size() == 4; });
    EXPECT_EQ(FindValue(Server.Requests.at(0).Query, "access_token"), "a+b");

    const auto& socket = Server.Peers.at(0)->Socket;
    for (const auto* text : {"ğ", "bye"}) socket->Send(text);
    socket->Close();
    // What was sent before Close still goes out, and what comes after it is dropped.
    socket->Send("late");
    Until([&] { return client.HasEnded() && Server.Peers[0]->CloseCount == 1; });
    EXPECT_THAT(client.Events, ElementsAre("<opened>", "hello", "early", large, "ğ", "bye", "<closed>"));

    auto leaver = Open(BaseUrl);
    for (const auto* text : {"one", "two"}) leaver.Socket->Send(text);
    leaver.Socket->Close();
    Until([&] { return leaver.HasEnded() && Server.Peers.at(1)->CloseCount == 1; });
    EXPECT_THAT(Server.Peers[1]->Texts, ElementsAre("one", "two"));
    EXPECT_EQ(leaver.Events.back(), "<closed>");
}

TEST_F(WebSocketTest, AFailureSaysWhyWithoutTheQuery) {
    // A refusal carries the HTTP status, while the other two failures happen before any reply and
    // have none.
    Server.Refuses = true;
    // Only a port where nothing listens says that the server is not there.
    const std::tuple<std::string, const char*, std::optional<int>, bool> cases[] = {
        {BaseUrl, "401", 401, false},
        {Testing::RawPort().Url(), "refused", std::nullopt, true},
        {"ftp://a", "address", std::nullopt, false}};
    for (const auto& [url, reason, status, isServerAbsent] : cases) {
        const auto client = Open(url + "/?access_token=secret");
        EXPECT_THAT(client.Events, ElementsAre("<failed>"));
        EXPECT_THAT(client.Error, testing::AllOf(HasSubstr(reason), testing::Not(HasSubstr("secret"))));
        EXPECT_EQ(client.RefusalStatus, status) << reason;
        EXPECT_EQ(client.IsServerAbsent, isServerAbsent) << reason;
    }
}

TEST_F(WebSocketTest, EachEndNoticesWhenTheOtherVanishes) {
    // The returned log is a temporary, so the client vanishes at the end of this statement.
    Open(BaseUrl);
    Until([&] { return Server.Peers.at(0)->CloseCount == 1; });

    auto client = Open(BaseUrl);
    // The log still holds its socket after the client object is gone. Serve then destroys the
    // listener under the server's end, so the Send below goes to a socket without a connection and
    // must do no harm.
    Sockets.reset();
    Serve();
    Server.Peers.at(1)->Socket->Send("nobody hears this");
    Until([&] { return client.HasEnded(); });
    EXPECT_THAT(client.Events, ElementsAre("<opened>", "<failed>"));
}

TEST_F(WebSocketTest, CarriesAHubThatReconnects) {
    Server.OnText = [](auto& peer, auto text) {
        // The first text on each connection is the hub's handshake. A reconnect makes a new peer
        // with its own list, so the handshake is answered again.
        peer.Texts.size() == 1 ? peer.Socket->Send(EncodeHandshakeResponse()) : Echo(peer, text);
    };
    // This clock stands still, so the first reconnect may not depend on time passing on it.
    const ManualClock clock{DateTime{}};
    HubClient hub(*Sockets, clock, BaseUrl, {.OnReconnected = [&] { hub.Invoke("Say", 2); }});
    std::vector<int> heard;
    hub.On("Say", [&](const HubInvocation& call) {
        heard.push_back(call.Argument<int>(0));
        // Hearing 1 makes the server close. The hub reconnects and OnReconnected says 2, whose
        // echo closes the hub and ends the wait.
        heard.size() == 1 ? Server.Peers.at(0)->Socket->Close() : hub.Close();
    });
    hub.Connect();
    hub.Invoke("Say", 1);
    Until([&] { return hub.Poll(), hub.State() == HubState::Closed; });
    EXPECT_THAT(heard, ElementsAre(1, 2));
}

} // namespace
} // namespace Platform::Net
