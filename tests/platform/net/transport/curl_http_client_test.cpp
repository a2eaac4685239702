/*
 * Tests the curl client over real loopback sockets. Most cases talk to the scripted HTTP server;
 * those that need broken, silent or dropped connections use a raw port, where the test itself
 * accepts the connection and writes the bytes. The step function passed to Fetch runs repeatedly
 * while the request is pending, so it has to cope with being called before the peer has connected
 * or sent anything. Results and callbacks are checked for the kind of failure as well as for
 * content.
 */
#include "tests/platform/net/transport/loopback_fixture.h"

namespace Platform::Net {
namespace {

using namespace std::chrono_literals;

class CurlHttpClientTest : public LoopbackFixture {
protected:
    /// Fetches from a server that answers with these bytes and then closes, or that never answers.
    HttpResult FetchRaw(const std::optional<std::string>& reply, TimeSpan timeout = 10s) {
        const Testing::RawPort port;
        std::unique_ptr<Testing::RawPeer> peer;
        // The peer waits until part of the request has come before it replies, and resetting it
        // closes the connection. Without a reply it is kept open, so that nothing but the timeout
        // can end the request.
        return Fetch({.Url = port.Url(), .Timeout = timeout}, [&] {
            if (!peer) peer = port.Accept();
            if (!peer || !reply || peer->Received().empty()) return;
            peer->Send(*reply);
            peer.reset();
        });
    }
};

TEST_F(CurlHttpClientTest, CarriesEveryPartOfARequestAndItsReply) {
    // The server sends back the method and body with status 500, which is a reply like any other
    // and not a Failure.
    Server.OnRequest = [](const IncomingRequest& request) {
        return HttpResponse{.Status = 500, .Headers = {{"X-Method", request.Method}}, .Body = request.Body};
    };
    // The zero bytes would cut the body short wherever it was treated as a C string.
    auto body = std::string(100'000, '\0');
    body += "end";
    for (const std::string method : {"GET", "POST", "PUT", "DELETE", "HEAD"}) {
        const auto result = Fetch({.Method = method,
                                   .Url = BaseUrl + "/a/b?k=%26",
                                   .Headers = {{"Authorization", "Bearer x"}, {"Empty", ""}},
                                   .Body = body});
        EXPECT_EQ(result.Failure, std::nullopt);
        EXPECT_EQ(result.Response.Status, 500);
        EXPECT_EQ(result.Response.Headers.Find("x-method"), method);
        // GET sends no body to echo, and a reply to HEAD has none. Comparing inside EXPECT_TRUE
        // keeps 100,000 bytes out of a failure message.
        EXPECT_TRUE(result.Response.Body == (method == "GET" || method == "HEAD" ? "" : body)) << method;

        const auto& request = Server.Requests.back();
        EXPECT_EQ(request.Path, "/a/b");
        EXPECT_EQ(FindValue(request.Query, "k"), "&");
        EXPECT_EQ(request.Headers.Find("authorization"), "Bearer x");
        EXPECT_EQ(request.Headers.Find("Empty"), "");
        EXPECT_TRUE(request.IsFromLoopback);
    }
}

TEST_F(CurlHttpClientTest, SendsNothingMalformed) {
    // A scheme other than http, once by replacing the "http" of the base URL with "ws", and line
    // breaks that would add a header or a request line of their own. All must be refused before
    // anything is sent.
    const HttpRequest requests[] = {
        {.Url = "file:///etc/passwd"},
        {.Url = "ws" + BaseUrl.substr(4)},
        {.Url = BaseUrl, .Headers = {{"Name", "a\r\nAdded: b"}}},
        {.Method = "GET /other HTTP/1.1\r\nX:", .Url = BaseUrl},
    };
    for (const auto& request : requests) EXPECT_EQ(Fetch(request).Failure, HttpFailure::Malformed);
    EXPECT_THAT(Server.Requests, testing::IsEmpty());
}

TEST_F(CurlHttpClientTest, FollowsRedirectsOnlyToHttpAndKeepsTheTokenAtHome) {
    // A second address for the same server, so both hops are recorded in one list: index 0 is the
    // redirect, index 1 its target.
    const auto otherUrl = Listening->Listen({}, Server.Endpoint());
    Server.OnRequest = [](const IncomingRequest& request) {
        const auto next = FindValue(request.Query, "to");
        // Status 307 keeps the method and the body, so "moved" must be posted again to the new
        // address.
        return next ? HttpResponse{.Status = 307, .Headers = {{"Location", *next}}}
                    : HttpResponse{.Body = request.Body};
    };
    const auto result = Fetch(
        {.Method = "POST", .Url = BaseUrl + "/?to=" + otherUrl, .Headers = {{"Authorization", "x"}}, .Body = "moved"});
    EXPECT_EQ(result.Response.Body, "moved");
    // The token was meant for the first address and must not follow to another.
    EXPECT_EQ(Server.Requests.at(1).Headers.Find("Authorization"), std::nullopt);

    EXPECT_EQ(Fetch({.Url = BaseUrl + "/?to=file:///etc/passwd"}).Failure, HttpFailure::Malformed);
    EXPECT_EQ(Fetch({.Url = BaseUrl + "/?to=ftp://127.0.0.1:1/"}).Failure, HttpFailure::Malformed);
}

TEST_F(CurlHttpClientTest, NamesEachWayOfFailing) {
    // The port is closed again at the end of this statement, so nothing listens there.
    const auto closedUrl = Testing::RawPort().Url();
    EXPECT_EQ(Fetch({.Url = closedUrl}).Failure, HttpFailure::Unreachable);
    EXPECT_EQ(Fetch({.Method = "POST", .Url = BaseUrl, .Body = "12345", .MaxReplySize = 4}).Failure,
              HttpFailure::TooLarge);
    EXPECT_EQ(FetchRaw(std::nullopt, 20ms).Failure, HttpFailure::TimedOut);
    EXPECT_EQ(FetchRaw("").Failure, HttpFailure::Broken);
    // This is not HTTP, but which failure it gives is left open.
    EXPECT_TRUE(FetchRaw("garbage").Failure);

    // Nine bytes are promised and four arrive. What came is kept in the body, so callers must ask
    // IsSuccess before they trust it.
    const auto cut = FetchRaw("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf");
    EXPECT_EQ(cut.Failure, HttpFailure::Broken);
    EXPECT_EQ(cut.Response.Body, "half");
    EXPECT_FALSE(cut.IsSuccess());
}

TEST_F(CurlHttpClientTest, ReusesAConnectionButNeverPostsTwice) {
    const Testing::RawPort port;
    std::unique_ptr<Testing::RawPeer> peer;
    // The step runs again after the reply, so the flag keeps it from answering twice. The peer
    // stays open for the second request.
    const auto first = Fetch({.Method = "POST", .Url = port.Url(), .Body = "first"}, [&, isAnswered = false]() mutable {
        if (!peer) peer = port.Accept();
        if (peer && peer->Received().ends_with("first") && !std::exchange(isAnswered, true)) {
            peer->Send("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
        }
    });
    EXPECT_TRUE(first.IsSuccess());

    // This step accepts no new connection, so "second" can arrive only on the one kept from
    // before. Closing it then leaves open whether the server acted on the request.
    const auto second = Fetch({.Method = "POST", .Url = port.Url(), .Body = "second"}, [&] {
        if (peer && peer->Received().ends_with("second")) peer.reset();
    });
    // A POST repeated in that doubt could take effect twice, so the client must report the break
    // instead. A new connection may exist, but nothing may have been sent on it.
    EXPECT_EQ(second.Failure, HttpFailure::Broken);
    if (const auto retry = port.Accept()) {
        EXPECT_EQ(retry->Received(), "");
    }
}

TEST_F(CurlHttpClientTest, CancellingClosesTheConnectionAndSilencesTheCallback) {
    const Testing::RawPort port;
    auto call = Http->Send({.Url = port.Url()}, [](auto) { ADD_FAILURE(); });
    std::unique_ptr<Testing::RawPeer> peer;
    // Cancelling waits for a real connection, since the test is about seeing that connection end.
    Until([&] { return (peer = port.Accept()) != nullptr; });
    call.Cancel();
    Until([&] { return peer->HasEnded(); });
}

TEST_F(CurlHttpClientTest, CallbacksMayCancelAndRetry) {
    int attempts = 0;
    HttpCall retried;
    HttpCall cancelled;
    // The callback refers to itself and replaces the handle of the very call that is being
    // reported.
    const HttpCallback retry = [&](auto) {
        ++attempts;
        cancelled.Cancel();
        retried = Http->Send({.Url = "nowhere"}, retry);
    };
    retried = Http->Send({.Url = "nowhere"}, retry);
    cancelled = Http->Send({.Url = "nowhere"}, [](auto) { ADD_FAILURE(); });
    Http->Poll();
    // The new request may finish within the same poll or wait for the next, but a poll must not go
    // on for as long as callbacks keep retrying.
    EXPECT_THAT(attempts, testing::AnyOf(1, 2));
    EXPECT_TRUE(retried.IsPending());
}

} // namespace
} // namespace Platform::Net
