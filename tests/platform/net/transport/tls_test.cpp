/*
 * Runs the loopback tests over TLS with certificates made on the spot, and checks that a client
 * talks only to a server whose authority and name it can verify. ServeAs sets up the listener and
 * both clients together. A test then varies the host, the trust or the files and looks at the
 * failure as well as at what reached the server.
 */
#include "tests/platform/net/transport/loopback_fixture.h"
#include "tests/support/loopback/certificate.h"

namespace Platform::Net {
namespace {

class TlsTest : public LoopbackFixture {
protected:
    void ServeAs(const std::string& name, bool isKnown = true) {
        const auto files = Testing::MakeCertificate(Folder, name);
        Serve({}, {.Tls = files});
        const auto trust = isKnown ? Trust{files.CertificateChain} : Trust{};
        // Trust is given at construction, so the clients are built anew. An empty Trust does not
        // include the certificate just made.
        Http.emplace(trust);
        Sockets.emplace(trust);
    }

    Testing::TemporaryFolder Folder;
};

TEST_F(TlsTest, BothClientsCheckTheAuthorityAndTheName) {
    // The third case has the right name but an unknown authority. The last two have a known
    // authority but another name, although every host leads to the same listener.
    const struct {
        const char* Name;
        bool IsKnown;
        const char* Host;
        bool IsTrusted;
    } cases[] = {
        {"DNS:localhost", true, "localhost", true},   {"IP:127.0.0.1", true, "127.0.0.1", true},
        {"DNS:localhost", false, "localhost", false}, {"DNS:other.test", true, "localhost", false},
        {"DNS:localhost", true, "127.0.0.1", false},
    };
    Server.OnText = Echo;
    for (const auto& [name, isKnown, host, isTrusted] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", name, isKnown, host));
        Server.Requests.clear();
        ServeAs(name, isKnown);
        const auto url = ReplaceAll(BaseUrl, "127.0.0.1", host);
        // A TLS record holds at most 16,384 bytes, so 50,000 need at least four and the body must
        // be put together again.
        const auto result = Fetch({.Method = "POST", .Url = url, .Body = std::string(50'000, 'x')});
        auto client = Open(url);

        if (isTrusted) {
            EXPECT_EQ(result.Response.Body.size(), 50'000u);
            EXPECT_TRUE(Server.Requests.at(0).IsSecure);
            ExpectEcho(client, std::string(50'000, 'x'));
            client.Socket->Close();
            Until([&] { return client.HasEnded() && Server.Peers.back()->CloseCount == 1; });
            EXPECT_EQ(client.Events.back(), "<closed>");
        } else {
            EXPECT_EQ(result.Failure, HttpFailure::Untrusted);
            EXPECT_THAT(client.Error, testing::HasSubstr("certificate verify failed"));
            // The refusal comes during the handshake, before any request is sent.
            EXPECT_THAT(Server.Requests, testing::IsEmpty());
        }
    }
}

TEST_F(TlsTest, NothingFallsBackToPlainText) {
    ServeAs("IP:127.0.0.1");
    EXPECT_TRUE(Fetch({.Url = ReplaceAll(BaseUrl, "https", "http")}).Failure);

    // The same listener now also serves plain text, while BaseUrl remains the secure address.
    const auto plainUrl = Listening->Listen({}, Server.Endpoint());
    Server.OnRequest = [&](auto&) { return HttpResponse{.Status = 302, .Headers = {{"Location", plainUrl}}}; };
    EXPECT_EQ(Fetch({.Url = BaseUrl}).Failure, HttpFailure::Malformed);
    // The single request is the redirected one: neither the plain attempt above nor the redirect's
    // target reached the handler.
    EXPECT_EQ(Server.Requests.size(), 1u);
}

TEST_F(TlsTest, AnUnusableFileIsNamed) {
    const auto files = Testing::MakeCertificate(Folder, "DNS:a");
    const auto missing = Folder.Path() / "missing.pem";
    // The second key can be read but belongs to another certificate.
    for (const auto& key : {missing, Testing::MakeCertificate(Folder, "DNS:b").PrivateKey}) {
        EXPECT_THAT(
            [&] {
                Serve({}, {.Tls = TlsFiles{files.CertificateChain, key}});
            },
            testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(key.string())));
    }

    ServeAs("IP:127.0.0.1");
    Sockets.emplace(Trust{missing});
    // A missing trust file shows up as the socket's failure, not when the client is built.
    EXPECT_THAT(Open(BaseUrl).Error, testing::HasSubstr("missing.pem"));
}

} // namespace
} // namespace Platform::Net
