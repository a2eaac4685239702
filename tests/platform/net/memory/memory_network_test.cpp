/*
 * Tests the in-memory network that stands in for HTTP and sockets in other tests. Requests and
 * messages move when Poll is called, and the clock decides what is due, so delays and timeouts
 * need no real waiting. Conditions are set between calls to delay, stall, cut or alter the
 * traffic. The socket tests read both ends: the client's log and the peer kept by the scripted
 * server.
 */
#include "platform/net/memory/memory_network.h"

#include <gmock/gmock.h>

#include "tests/support/net/scripted_server.h"
#include "tests/support/net/socket_log.h"

namespace Platform::Net {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class MemoryNetworkTest : public testing::Test {
protected:
    MemoryNetworkTest() { Network.Serve("http://a.test", Server.Endpoint()); }

    // Clears the earlier result first, so that After cannot return an old reply for the new
    // request.
    void Send(HttpRequest request = {.Url = "http://a.test"}) {
        Result.reset();
        Call = Network.Send(std::move(request), [this](HttpResult result) { Result = std::move(result); });
    }

    // Polls once, after the whole span has passed. The result stays empty until the callback has
    // run.
    const std::optional<HttpResult>& After(TimeSpan span) {
        Clock.Advance(span);
        Network.Poll();
        return Result;
    }

    ManualClock Clock{DateTime{}};
    Testing::ScriptedServer Server;
    MemoryNetwork Network{Clock};
    HttpCall Call;
    std::optional<HttpResult> Result;
};

TEST_F(MemoryNetworkTest, CarriesARequestEachWayAfterTheDelay) {
    // The delay counts each way: the request arrives after one second and the reply after two.
    Network.Conditions = {.Delay = 1s, .IsLoopback = false};
    // Port 80 is the default for http, so this is the address served without a port. The query
    // arrives decoded, with %26 as "&".
    Send({.Method = "POST", .Url = "http://a.test:80/x?k=%26", .Headers = {{"appId", "7"}}, .Body = "hello"});
    EXPECT_FALSE(After(1s));
    EXPECT_EQ(After(1s).value().Response.Body, "hello");
    EXPECT_FALSE(Call.IsPending());

    const auto& request = Server.Requests.at(0);
    EXPECT_EQ(request.Path, "/x");
    EXPECT_EQ(FindValue(request.Query, "k"), "&");
    EXPECT_EQ(request.Headers.Find("APPID"), "7");
    EXPECT_FALSE(request.IsFromLoopback);
}

TEST_F(MemoryNetworkTest, FailsAsARealNetworkWould) {
    Send({.Url = "http://a.test:81"});
    // Even a failure known at once is reported by Poll, not from inside Send.
    EXPECT_FALSE(Result);
    EXPECT_EQ(After(0s).value().Failure, HttpFailure::Unreachable);

    // Assigning a whole new Conditions also undoes the settings of the case before.
    Network.Conditions = {.IsStalled = true};
    Send();
    // Nine seconds pass without a result; the tenth reaches the timeout.
    EXPECT_FALSE(After(9s));
    EXPECT_EQ(After(1s).value().Failure, HttpFailure::TimedOut);

    Network.Conditions = {.IsCut = true};
    Send();
    EXPECT_EQ(After(0s).value().Failure, HttpFailure::Unreachable);
    EXPECT_THAT(Server.Requests, IsEmpty());

    // A reply with status 503 still has a response to read, unlike the failures above, which never
    // reached the server.
    Network.Conditions = {.AlterResult = [](auto&, HttpResult& result) { result.Response.Status = 503; }};
    Send();
    EXPECT_EQ(After(0s).value().Response.Status, 503);
}

TEST_F(MemoryNetworkTest, CallbacksMayCancelAndThrow) {
    // Call is assigned by the Send below, before any callback runs, so this one cancels the second
    // request and then throws out of Poll. The third must still finish at the next poll. The
    // server sees two requests, as the cancelled one never gets there.
    const auto first = Network.Send({.Url = "http://a.test"}, [&](auto) {
        Call.Cancel();
        throw std::runtime_error("careless");
    });
    Send();
    const auto last = Network.Send({.Url = "http://a.test"}, [](auto) {});
    EXPECT_THROW(Network.Poll(), std::runtime_error);
    EXPECT_FALSE(After(0s));
    EXPECT_FALSE(last.IsPending());
    EXPECT_EQ(Server.Requests.size(), 2u);
}

TEST_F(MemoryNetworkTest, AltersSocketMessagesAndFlushesBeforeClosing) {
    Server.Greeting = "hello";
    // The echo is sent before the close and must arrive before it. Close does not report back
    // while it is running, so the count is still 0 here.
    Server.OnText = [](auto& peer, auto text) {
        peer.Socket->Send(std::string(text));
        peer.Socket->Close();
        EXPECT_EQ(peer.CloseCount, 0);
    };
    Network.Conditions.AlterTextToServer = [](std::string& text) { std::erase(text, 'x'); };
    Testing::SocketLog client{Network.Connect("ws://a.test")};
    // With every "x" removed the first text is empty and is not delivered, the second arrives as
    // "a", and "late" comes after the server has closed.
    for (const auto* text : {"x", "xa", "late"}) client.Socket->Send(text);

    EXPECT_THAT(client.Poll(), ElementsAre("<opened>", "hello", "a", "<closed>"));
    EXPECT_THAT(Server.Peers.at(0)->Texts, ElementsAre("a"));
    EXPECT_EQ(Server.Peers.at(0)->CloseCount, 1);
}

TEST_F(MemoryNetworkTest, BothEndsOfASocketMayOutliveTheNetwork) {
    auto network = std::make_unique<MemoryNetwork>(Clock);
    network->Serve("http://a.test", Server.Endpoint());
    Testing::SocketLog client{network->Connect("ws://a.test")};
    // Opens the connection, so that the server has a peer before the network goes.
    client.Poll();
    network.reset();

    // Sending on either end must be harmless now; the client learns of the loss as a failure and
    // the server as one close.
    client.Socket->Send("lost");
    Server.Peers.at(0)->Socket->Send("lost");
    EXPECT_THAT(client.Poll(), ElementsAre("<opened>", "<failed>"));
    EXPECT_EQ(Server.Peers.at(0)->CloseCount, 1);
}

} // namespace
} // namespace Platform::Net
