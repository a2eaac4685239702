/*
 * Checks the listener from outside, with hand-written bytes as well as real clients, and compares
 * what comes back with what the scripted server recorded. A test that needs its own limits calls
 * Serve first, because that replaces the listener and BaseUrl and ends earlier connections. After
 * that the listener moves only while Until, or Run near the end, gives it turns, so results are
 * waited for and not read straight after a send. Several tests keep a well-behaved client beside
 * the bad one, to show that the damage stays with one connection.
 */
#include <csignal>
#include <thread>

#include "platform/net/transport/admissions.h"
#include "platform/net/url/url.h"
#include "tests/platform/net/transport/loopback_fixture.h"

namespace Platform::Net {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::RawPeer;
using testing::StartsWith;

std::string Repeat(std::string_view text, std::size_t count) {
    std::string repeated;
    while (count-- > 0) repeated += text;
    return repeated;
}

/// A client's frame of up to 125 bytes, under a mask that changes nothing.
std::string Frame(unsigned char flagsAndOpcode, const std::string& payload) {
    // The first byte joins the final-part bit 0x80 to the opcode: 0x81 is a whole text, 0x01
    // begins one, 0x00 goes on with it and 0x80 ends it. The second byte sets the mask bit, which
    // a server must demand of clients, above the length. Lengths of 126 and 127 announce a longer
    // header, hence the bound of 125. Frame(0x81, "b") gives 81 81, four zero bytes of mask and
    // then 62.
    return std::string{static_cast<char>(flagsAndOpcode), static_cast<char>(0x80 | payload.size()), 0, 0, 0, 0} +
           payload;
}

class ListenerTest : public LoopbackFixture {
protected:
    ListenerTest() { Server.OnText = Echo; }

    std::unique_ptr<RawPeer> OpenRaw() {
        auto peer = std::make_unique<RawPeer>(BaseUrl);
        peer->Send("GET / HTTP/1.1\r\nHost: a\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
                   "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n\r\n");
        // Waiting for the upgrade lets callers treat Server.Peers.back() as this peer.
        Until([&] { return peer->Received().starts_with("HTTP/1.1 101"); });
        return peer;
    }

    /// What the listener says to these bytes before it closes.
    std::string LastWordsTo(const std::string& bytes) {
        RawPeer peer(BaseUrl);
        peer.Send(bytes);
        // The bytes must lead the listener to close, by a refusal, a time-out or "Connection:
        // close". Otherwise Until gives up and throws.
        Until([&] { return peer.HasEnded(); });
        return peer.Received();
    }

    // At least one peer must have been accepted, since back() needs a non-empty list. Comparing
    // with exactly 1 means that a close reported twice does not pass for a close.
    bool HasLatestClosed() const { return Server.Peers.back()->CloseCount == 1; }
};

TEST_F(ListenerTest, AnswersJoinedRequestsInOrder) {
    // Both requests travel in one write, so the listener must find the border itself: three bytes
    // of body after the first header, then the second request begins. The last request asks for
    // the close that LastWordsTo waits for.
    const auto replies = LastWordsTo("POST /a? HTTP/1.1\r\nContent-Length: 3\r\n\r\none"
                                     "POST /b HTTP/1.1\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
                                     "3\r\ntwo\r\n0\r\n\r\n");
    EXPECT_EQ(replies, "HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection: keep-alive\r\n\r\none"
                       "HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection: close\r\n\r\ntwo");
    // The empty query after "/a" is no part of the path.
    EXPECT_EQ(Server.Requests.at(0).Path, "/a");
}

TEST_F(ListenerTest, ABadRequestNeverReachesTheHandler) {
    Serve({.MaxBodySize = 1000});
    // The first text needs the s suffix, as it holds a zero byte that would otherwise end it. The
    // 413 cases stand just over the limit of 1000: one announces 1001 bytes, the other sends 11
    // chunks of 0x64, that is 1100 bytes, whose total is known only by counting. An empty expected
    // reply matches anything, so that case asks merely that the connection ends.
    const std::pair<std::string, const char*> cases[] = {
        {"\x16\x03\xff\0garbage\r\n\r\n"s, "HTTP/1.1 400"},
        {"GET /" + std::string(9000, 'x'), "HTTP/1.1 400"},
        {"GET / HTTP/1.1\r\n" + Repeat("a: b\r\n", 200) + "\r\n", "HTTP/1.1 400"},
        {"GET / HTTP/1.1\r\n" + Repeat("a: b\r\n", 5000), ""},
        {"POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nxx", "HTTP/1.1 400"},
        {"POST / HTTP/1.1\r\nContent-Length: 1001\r\n\r\n", "HTTP/1.1 413"},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n" + Repeat("64\r\n" + Repeat("x", 100) + "\r\n", 11),
         "HTTP/1.1 413"},
    };
    for (const auto& [request, reply] : cases) EXPECT_THAT(LastWordsTo(request), StartsWith(reply));
    EXPECT_THAT(Server.Requests, IsEmpty());
    // An ordinary request shows that the listener outlived the bad ones.
    EXPECT_TRUE(Fetch({.Url = BaseUrl}).IsSuccess());
}

TEST_F(ListenerTest, AFloodOfRequestsEndsTheConnection) {
    // With nothing refilled per second, the burst is the whole budget: 5 of the 50 requests get
    // through.
    Serve({.Requests = {.PerSecond = 0, .Burst = 5}});
    EXPECT_THAT(LastWordsTo(Repeat("GET / HTTP/1.1\r\n\r\n", 50)), HasSubstr("HTTP/1.1 429"));
    EXPECT_EQ(Server.Requests.size(), 5u);

    // The server's records survive a new Serve, so they are cleared before counting again.
    Server.Requests.clear();
    // Bodies of 4 bytes against a budget of 10: two make 8, and a third would make 12, so two
    // requests arrive.
    Serve({.BodyBytes = {.PerSecond = 0, .Burst = 10}});
    EXPECT_THAT(LastWordsTo(Repeat("POST / HTTP/1.1\r\nContent-Length: 4\r\n\r\nbody", 50)), HasSubstr("HTTP/1.1 429"));
    EXPECT_EQ(Server.Requests.size(), 2u);
}

TEST_F(ListenerTest, WhatIsHalfSentTimesOut) {
    Serve({.TransferTimeout = 20ms});
    // The connection stalls before the first byte, within the request line, and with 2 of 5 body
    // bytes sent. In each case it ends without a reply.
    for (const auto* start : {"", "GET / HT", "POST / HTTP/1.1\r\nContent-Length: 5\r\n\r\nab"}) {
        EXPECT_EQ(LastWordsTo(start), "");
    }

    Serve({.IdleTimeout = 20ms});
    EXPECT_THAT(LastWordsTo("GET / HTTP/1.1\r\n\r\n"), StartsWith("HTTP/1.1 200"));
    const auto dribbler = OpenRaw();
    dribbler->Send(Frame(0x01, "never "));
    // Every turn sends another empty continuation, so bytes keep arriving while the message stays
    // unfinished. Such traffic must not hold off the time-out.
    Until([&] { return dribbler->Send(Frame(0x00, "")), HasLatestClosed(); });
}

TEST_F(ListenerTest, AHostileSocketLosesOnlyItsOwnConnection) {
    // The limits are chosen so that each flood meets a different one. A hundred one-letter texts
    // are 700 bytes, well under 5000, so the message budget stops them after 20. A thousand empty
    // pongs are 6000 bytes and overrun the byte budget. In the oversized case both frames fit, but
    // together they make 101 bytes against 100.
    Serve({.CloseTimeout = 20ms,
           .MaxMessageSize = 100,
           .Messages = {.PerSecond = 0, .Burst = 20},
           .SocketBytes = {.PerSecond = 0, .Burst = 5000}});
    auto bystander = Open(BaseUrl);
    const struct {
        const char* Name;
        std::string Bytes;
        std::size_t Delivered;
    } cases[] = {
        {"garbage", "\xff\xff garbage, and more of it", 0},
        {"binary", Frame(0x82, "a") + Frame(0x81, "b"), 0},
        {"not UTF-8", Frame(0x81, "\xff"), 0},
        {"oversized in parts", Frame(0x01, Repeat("x", 100)) + Frame(0x80, "x"), 0},
        {"flood of messages", Repeat(Frame(0x81, "a"), 100), 20},
        {"flood of pongs", Repeat(Frame(0x8a, ""), 1000), 0},
    };
    for (const auto& [name, bytes, delivered] : cases) {
        SCOPED_TRACE(name);
        const auto hostile = OpenRaw();
        hostile->Send(bytes);
        Until([&] { return hostile->HasEnded(); });
        // The hostile peer keeps its own end open; that must not keep the server's.
        Until([&] { return HasLatestClosed(); });
        EXPECT_EQ(Server.Peers.back()->Texts.size(), delivered);
        // The bystander is under the same limits, and its six echoes stay within 20 messages.
        ExpectEcho(bystander);
    }
}

TEST_F(ListenerTest, APeerThatDoesNotReadIsDropped) {
    auto bystander = Open(BaseUrl);
    const auto deaf = OpenRaw();
    Until([&] {
        // Tested before each send, so that nothing more is sent once the close has been reported.
        if (HasLatestClosed()) return true;
        Server.Peers.back()->Socket->Send(std::string(100'000, 'x'));
        // The close must not be reported from inside Send, while the caller is still using the
        // socket.
        EXPECT_FALSE(HasLatestClosed());
        return false;
    });
    ExpectEcho(bystander);
}

TEST_F(ListenerTest, AThrowingHandlerCostsOneRequestOrSocket) {
    Server.OnRequest = [](auto&) -> HttpResponse { throw std::runtime_error("request"); };
    EXPECT_EQ(Fetch({.Url = BaseUrl}).Response.Status, 500);
    // Written out as it is, this value would add a second header line to the reply. The response
    // is refused with 500 and noted among the errors.
    Server.OnRequest = [](auto&) { return HttpResponse{.Headers = {{"Name", "a\r\nAdded: b"}}}; };
    EXPECT_EQ(Fetch({.Url = BaseUrl}).Response.Status, 500);

    Server.OnText = [](auto&, auto) { throw std::runtime_error("text"); };
    auto client = Open(BaseUrl);
    client.Socket->Send("a");
    Until([&] { return client.HasEnded() && HasLatestClosed(); });
    EXPECT_THAT(Server.Errors, ElementsAre("request", HasSubstr("header"), "text"));
}

TEST_F(ListenerTest, AFullListenerAdmitsAgainWhenSomeoneLeaves) {
    Serve({.MaxConnections = 1});
    auto first = Open(BaseUrl);
    EXPECT_TRUE(Open(BaseUrl).IsClosed);
    first.Socket.reset();
    // The place comes free when the server notices the departure, so the next Open has to wait for
    // that.
    Until([&] { return HasLatestClosed(); });
    EXPECT_FALSE(Open(BaseUrl).IsClosed);
}

TEST(Admissions, OneRemoteAddressCannotTakeEveryPlace) {
    const ListenerLimits limits{.MaxConnectionsPerAddress = 1};
    Admissions admissions(limits);
    // The place is held for as long as the returned object lives, and reset gives it back.
    auto first = admissions.Admit("192.0.2.1", false);
    EXPECT_FALSE(admissions.Admit("192.0.2.1", false));
    EXPECT_TRUE(admissions.Admit("192.0.2.2", false));
    first.reset();
    EXPECT_TRUE(admissions.Admit("192.0.2.1", false));
}

TEST_F(ListenerTest, ATakenPortIsAClearError) {
    const auto port = Url::TryParse(BaseUrl).value().Port;
    // The fixture's own listener already holds this port.
    EXPECT_THAT([&] { Listener().Listen({.Port = port}, {}); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(std::to_string(port))));
}

TEST_F(ListenerTest, ASignalStopsItInOrder) {
    // The deaf peer does not answer the close, so this time-out bounds how long stopping may take.
    Serve({.CloseTimeout = 200ms});
    auto client = Open(BaseUrl);
    const auto deaf = OpenRaw();
    EXPECT_TRUE(Fetch({.Url = BaseUrl}).IsSuccess());

    Listening->StopOnSignals();
    std::vector<int> closesBeforeStop;
    Listening->OnStop([&] {
        for (const auto& peer : Server.Peers) closesBeforeStop.push_back(peer->CloseCount);
    });
    Listening->Every(1ms, [&, ticks = 0]() mutable {
        // The timer may tick again while the listener stops, so only the third tick sends and
        // raises the signal.
        if (++ticks != 3) return;
        Server.Peers[0]->Socket->Send("last");
        std::raise(SIGTERM);
    });
    Listening->Run();

    Until([&] { return client.HasEnded(); });
    EXPECT_THAT(client.Events, ElementsAre("<opened>", "last", testing::_));
    // OnStop runs while both sockets are still open, which is why it sees two zeros.
    EXPECT_THAT(closesBeforeStop, ElementsAre(0, 0));
    for (const auto& peer : Server.Peers) EXPECT_EQ(peer->CloseCount, 1);
}

TEST_F(ListenerTest, APeerThatAnswersACloseWithGarbageIsLetGo) {
    Serve({.CloseTimeout = 50ms});
    const auto peer = OpenRaw();
    // One whole frame, whose echo tells that the half frame behind it is being read.
    peer->Send(Frame(0x81, "echo") + Frame(0x81, std::string(100, 'x')).substr(0, 10));
    // The cut frame announces 100 bytes but brings 4, so the listener still expects 96 when the
    // close begins. The 14 bytes sent later fall inside that payload.
    Until([&] { return peer->Received().ends_with("echo"); });
    const auto sizeBeforeClose = peer->Received().size();
    Server.Peers[0]->Socket->Close();
    // Growth beyond the echo shows that the close has reached the peer.
    Until([&] { return peer->Received().size() > sizeBeforeClose; });
    peer->Send("no UTF-8: \xff\xff\xff\xff");

    Until([&] { return Server.Peers[0]->CloseCount == 1; });
    Listening->Stop();
    // Stop came first, so Run has to wind up and return.
    Listening->Run();
}

TEST_F(ListenerTest, AnotherThreadCanStopIt) {
    std::jthread serving([&] { Listening->Run(); });
    // This may happen before or after Run has begun in the other thread, and must work either way.
    Listening->Stop();
    // Fetch turns the same listener on this thread, so the other one must be done with it.
    serving.join();
    EXPECT_EQ(Fetch({.Url = BaseUrl}).Failure, HttpFailure::Unreachable);
}

} // namespace
} // namespace Platform::Net
