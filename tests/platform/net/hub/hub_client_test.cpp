/*
 * Runs a hub client against a scripted server over an in-memory network, with a clock that moves
 * when the tests move it. Callbacks and the "Say" handler write to Events, and error texts go to
 * Errors; After advances time frame by frame and hands over the events gathered so far. Tests cut,
 * stall or refuse the connection between such calls and compare the exact order of events. Nothing
 * is reported from inside Connect or Close, so a test must poll before it looks.
 */
#include "platform/net/hub/hub_client.h"

#include <gmock/gmock.h>

#include "platform/net/memory/memory_network.h"
#include "tests/support/net/scripted_server.h"

namespace Platform::Net {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class HubClientTest : public testing::Test {
protected:
    HubClientTest() {
        Network.Serve("http://hub.test", Server.Endpoint());
        // The first text of each connection is the client's handshake request. HandshakeReply is
        // read when that text arrives, so a test can change it before connecting.
        Server.OnText = [this](auto& peer, auto) {
            if (peer.Texts.size() == 1) peer.Socket->Send(HandshakeReply);
        };
        Renew();
    }

    // The token is part of the URL, so an error that quotes the URL would leak it.
    ~HubClientTest() override { EXPECT_THAT(Errors, testing::Each(testing::Not(HasSubstr("secret")))); }

    // Replaces the client, and with it every handler, so "Say" has to be registered again. Tests
    // that add handlers do so after this.
    void Renew() {
        const auto note = [this](const char* event) { return [this, event] { Events.emplace_back(event); }; };
        Hub = std::make_unique<HubClient>(Network, Clock, "http://hub.test/hub?access_token=secret",
                                          HubCallbacks{.OnConnected = note("connected"),
                                                       .OnReconnecting = note("reconnecting"),
                                                       .OnReconnected = note("reconnected"),
                                                       .OnClosed = note("closed"),
                                                       .OnClosedWithError = note("broken"),
                                                       .OnUnauthorized = note("unauthorized"),
                                                       .OnError = [this](auto& error) { Errors.push_back(error); }});
        Hub->On("Say", [this](const HubInvocation& call) { Events.push_back(call.Argument<std::string>(0)); });
    }

    void Connect() {
        Hub->Connect();
        ASSERT_THAT(After(0s), ElementsAre("connected"));
    }

    /// Runs frames for this long, and takes the events since the last call.
    std::vector<std::string> After(TimeSpan span) {
        constexpr auto Frame = 100ms;
        // The first poll comes before time moves, so After(0s) handles what is due now. After(2s)
        // makes 20 steps and 21 polls; a span that is no multiple of 100 ms is rounded up.
        for (Hub->Poll(); span > 0s; span -= Frame) {
            Clock.Advance(Frame);
            Hub->Poll();
        }
        return std::exchange(Events, {});
    }

    // The newest connection; after a reconnection this is a different peer with its own list of
    // texts.
    Testing::ScriptedServer::Peer& Peer() { return *Server.Peers.at(Server.Peers.size() - 1); }

    ManualClock Clock{DateTime{}};
    Testing::ScriptedServer Server;
    MemoryNetwork Network{Clock};
    std::string HandshakeReply = EncodeHandshakeResponse();
    std::vector<std::string> Events;
    std::vector<std::string> Errors;
    // Declared last and so destroyed first, while the network, the clock and the lists its
    // callbacks use still exist.
    std::unique_ptr<HubClient> Hub;
};

TEST_F(HubClientTest, HoldsAnEarlyCallUntilTheHandshakeIsAnswered) {
    // Half a record: the server has answered, but the handshake is not complete until the
    // separator arrives.
    HandshakeReply = "{";
    Hub->Connect();
    Hub->Invoke("Ping", "");
    EXPECT_THAT(After(2s), IsEmpty());
    EXPECT_EQ(Hub->State(), HubState::Negotiating);
    EXPECT_THAT(Peer().Texts, ElementsAre(EncodeHandshakeRequest()));

    // Completes the handshake and brings two calls in the same text. They must be handled after
    // OnConnected, and "say" reaches the "Say" handler because case is ignored.
    Peer().Socket->Send("}\x1e" + EncodeInvocation("say", "a") + EncodeInvocation("Say", "b"));
    EXPECT_THAT(After(0s), ElementsAre("connected", "a", "b"));
    EXPECT_THAT(Peer().Texts, ElementsAre(EncodeHandshakeRequest(), EncodeInvocation("Ping", "")));
    EXPECT_THROW(Hub->Connect(), std::logic_error);
}

TEST_F(HubClientTest, AFirstConnectionThatFailsClosesWithoutRetrying) {
    // The cases run in order and their changes stay in place. The stall comes last because it
    // holds back everything, even the malformed reply set before it.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { HandshakeReply = EncodeHandshakeResponse("too old"); }, "too old"},
        {[&] { HandshakeReply = Encode(HubPing{}); }, "before the handshake"},
        {[&] { HandshakeReply = "<html>\x1e"; }, "malformed"},
        {[&] { Network.Conditions.IsStalled = true; }, "timed out"},
    };
    for (const auto& [spoil, reason] : cases) {
        spoil();
        Renew();
        Hub->Connect();
        EXPECT_THAT(Events, IsEmpty());
        EXPECT_THAT(After(10s), ElementsAre("broken", "closed")) << reason;
        EXPECT_THAT(std::exchange(Errors, {}), ElementsAre(HasSubstr(reason)));
    }
}

TEST_F(HubClientTest, PingsEverySecondAndGivesUpASilentServer) {
    Connect();
    // The server never answers the pings. They go out at seconds 1 to 29, and at 30 seconds of
    // silence the client gives up and reconnects at once.
    EXPECT_THAT(After(29900ms), IsEmpty());
    EXPECT_EQ(std::ranges::count(Peer().Texts, Encode(HubPing{})), 29);
    EXPECT_THAT(After(100ms), ElementsAre("broken", "reconnecting", "reconnected"));
}

TEST_F(HubClientTest, APauseOfTheFrameLoopIsNotSilence) {
    Connect();
    Peer().Socket->Send(Encode(HubPing{}));
    // One frame of five minutes exceeds the 30 seconds of allowed silence while a message is
    // already waiting. The client must not take its own pause for the server's silence.
    Clock.Advance(5min);
    EXPECT_THAT(After(1s), IsEmpty());
}

TEST_F(HubClientTest, RetriesAfterEachDelayThenCloses) {
    Connect();
    Network.Conditions.IsCut = true;
    // The first "broken" is the lost connection, the second the immediate retry that fails as
    // well.
    EXPECT_THAT(After(0s), ElementsAre("broken", "reconnecting", "broken"));
    for (const auto delay : {2s, 10s, 30s}) {
        // Nothing may happen until the last frame of each delay. Just the first event is compared,
        // as the last round also closes the client.
        EXPECT_THAT(After(delay - 100ms), IsEmpty());
        EXPECT_EQ(Hub->State(), HubState::Reconnecting);
        EXPECT_EQ(After(100ms).at(0), "broken");
    }
    EXPECT_EQ(Hub->State(), HubState::Closed);
}

// A line that is down cannot tell what became of the server; a host where nothing listens any more can.
TEST_F(HubClientTest, TellsAServerThatHasGoneFromALineThatIsDown) {
    Connect();
    Network.Conditions.IsCut = true;
    After(0s);
    EXPECT_FALSE(Hub->IsServerAbsent());

    Network.Conditions.IsCut = false;
    Network.StopServing("http://hub.test");
    // The retry after two seconds finds the line up but nothing listening, which is proof enough
    // that the server is gone.
    After(2s);
    EXPECT_EQ(Hub->State(), HubState::Reconnecting);
    EXPECT_TRUE(Hub->IsServerAbsent());

    // Passing false brings the host back, so the next retry, ten seconds later, succeeds and
    // clears the verdict.
    Network.StopServing("http://hub.test", false);
    EXPECT_THAT(After(10s), ElementsAre("reconnected"));
    EXPECT_FALSE(Hub->IsServerAbsent());
}

TEST_F(HubClientTest, ATokenThatIsRefusedIsNotTriedAgain) {
    Server.Refuses = true;
    Hub->Connect();
    EXPECT_THAT(After(1s), ElementsAre("unauthorized", "broken", "closed"));
    EXPECT_THAT(std::exchange(Errors, {}), ElementsAre(HasSubstr("401")));

    Server.Refuses = false;
    Renew();
    Connect();
    // The live connection is not affected; the refusal shows when the client comes back. It must
    // end the retries at once, although delays remain.
    Server.Refuses = true;
    Peer().Socket->Close();
    EXPECT_THAT(After(1s), ElementsAre("broken", "reconnecting", "unauthorized", "broken", "closed"));
    EXPECT_EQ(Hub->State(), HubState::Closed);
    EXPECT_THAT(std::exchange(Errors, {}), testing::Contains(HasSubstr("401")));
    After(1min);
    // One refused, one accepted and one refused on the retry; a minute later there is still no
    // fourth.
    EXPECT_EQ(Server.Requests.size(), 3);
}

TEST_F(HubClientTest, AReconnectionStartsAfresh) {
    Connect();
    // A single outage allows four retries, and each later one waits longer. Five rounds that all
    // recover within two seconds show that the count starts again after every success.
    for (int round = 0; round < 5; ++round) {
        // An unfinished record must be thrown away with its connection, or the next handshake
        // reply would be joined to it.
        Peer().Socket->Send(R"({"type":1,"tar)");
        After(0s);
        Network.Conditions.IsCut = true;
        After(0s);
        // Unlike a call made before the first connection, one made during an outage is dropped:
        // the new peer sees the handshake alone.
        Hub->Invoke("Stale");
        Network.Conditions.IsCut = false;
        EXPECT_THAT(After(2s), ElementsAre("reconnected"));
        EXPECT_THAT(Peer().Texts, ElementsAre(EncodeHandshakeRequest()));
    }
}

TEST_F(HubClientTest, TheServerDecidesWhetherItsCloseIsFinal) {
    Connect();
    // A close without an error brings no "broken", and the permission leads to an immediate
    // reconnection.
    Peer().Socket->Send(Encode(HubClose{.AllowsReconnect = true}));
    EXPECT_THAT(After(0s), ElementsAre("reconnecting", "reconnected"));
    Peer().Socket->Send(Encode(HubClose{"replaced"}));
    EXPECT_THAT(After(1min), ElementsAre("broken", "closed"));
    EXPECT_THAT(Errors, ElementsAre("replaced"));
}

TEST_F(HubClientTest, HostileMessagesAreReportedAndIgnored) {
    Connect();
    // Three errors: the malformed record, "Say" with a number for a string and "Say" without its
    // argument. "Other" has no handler and is passed over silently, and the last call still gets
    // through.
    Network.InjectText("\xff{\x1e" + EncodeInvocation("Say", 5) + EncodeInvocation("Say") + EncodeInvocation("Other") +
                       EncodeInvocation("Say", "still here"));
    EXPECT_THAT(After(0s), ElementsAre("still here"));
    EXPECT_EQ(Errors.size(), 3u);

    // One character above the limit and no separator in sight: waiting for the end would let the
    // buffer grow, so the connection is given up instead.
    Network.InjectText(std::string(HubOptions{}.MaxRecordSize + 1, ' '));
    EXPECT_THAT(After(0s), ElementsAre("broken", "reconnecting", "reconnected"));
}

TEST_F(HubClientTest, ClosingSendsWhatWasInvokedAndHearsNoMore) {
    Connect();
    // Close is called while a batch of messages is being handled. The call made just before it
    // must still be sent, but the rest of the batch must not be delivered.
    Hub->On("Leave", [&](auto&) {
        Hub->Invoke("Surrender");
        Hub->Close();
        EXPECT_EQ(Hub->State(), HubState::CloseInitiated);
    });
    Network.InjectText(EncodeInvocation("Leave") + EncodeInvocation("Say", "late"));
    EXPECT_THAT(After(0s), ElementsAre("closed"));
    EXPECT_EQ(Peer().Texts.back(), EncodeInvocation("Surrender"));
    EXPECT_EQ(Peer().CloseCount, 1);

    // Closing again changes nothing and brings no second event.
    Hub->Close();
    EXPECT_THAT(After(1min), IsEmpty());
}

TEST_F(HubClientTest, ClosingEndsInEveryStateWithoutTheServer) {
    Connect();
    // The server cannot take part in the closing, so the client has to finish it alone within a
    // second.
    Network.Conditions.IsStalled = true;
    Hub->Close();
    EXPECT_THAT(After(1s), ElementsAre("closed"));

    Renew();
    Hub->Connect();
    Hub->Close();
    EXPECT_THAT(Events, IsEmpty());
    EXPECT_THAT(After(0s), ElementsAre("closed"));
}

TEST_F(HubClientTest, AHandlerMayDestroyTheClient) {
    Connect();
    // Destroys the client, and this handler with it, while its Poll is still running. Neither Poll
    // nor the handler may touch a member afterwards.
    Hub->On("Leave", [&](auto&) { Hub.reset(); });
    Network.InjectText(EncodeInvocation("Leave") + EncodeInvocation("Say", "late"));
    Hub->Poll();
    // The client no longer drives the network, so the test polls it to carry the close to the
    // server.
    Network.Poll();
    EXPECT_THAT(Events, IsEmpty());
    EXPECT_EQ(Peer().CloseCount, 1);
}

} // namespace
} // namespace Platform::Net
