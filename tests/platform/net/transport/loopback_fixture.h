/*
 * Ties a scripted server to a real listener and lets HTTP and WebSocket clients reach it over the
 * loopback. Until drives it all: every turn runs the listener briefly and polls the HTTP client,
 * while sockets are polled by the condition itself. Fetch, Open and ExpectEcho wait through it.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/net/transport/curl_http_client.h"
#include "platform/net/transport/listener.h"
#include "platform/net/transport/web_socket_client.h"
#include "tests/support/loopback/raw_peer.h"
#include "tests/support/net/scripted_server.h"
#include "tests/support/net/socket_log.h"

namespace Platform::Net {

/// A real listener and real clients, taking turns on one thread.
class LoopbackFixture : public testing::Test {
protected:
    LoopbackFixture() { Serve(); }

    void Serve(const ListenerLimits& limits = {}, const ListenAddress& address = {}) {
        // The former listener is destroyed here together with its connections, but the requests
        // and peers that Server recorded stay.
        Listening.emplace(limits);
        BaseUrl = Listening->Listen(address, Server.Endpoint());
    }

    /// It gives up before any of the default time-outs could bring the condition about.
    void Until(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("It never happened.");
            Listening->RunOnce(std::chrono::milliseconds(1));
            Http->Poll();
        }
    }

    HttpResult Fetch(
        HttpRequest request, const std::function<void()>& meanwhile = [] {}) {
        std::optional<HttpResult> result;
        const auto call = Http->Send(std::move(request), [&](HttpResult ended) { result = std::move(ended); });
        // The callback must not run inside Send, before the caller holds the call.
        EXPECT_FALSE(result);
        Until([&] { return meanwhile(), result.has_value(); });
        return *result;
    }

    /// A socket that has opened or failed.
    Testing::SocketLog Open(const std::string& url) {
        Testing::SocketLog client{Sockets->Connect(url)};
        // The first event is enough, be it "<opened>" or "<failed>".
        Until([&] { return !client.Poll().empty(); });
        return client;
    }

    static void Echo(Testing::ScriptedServer::Peer& peer, std::string_view text) {
        peer.Socket->Send(std::string(text));
    }

    void ExpectEcho(Testing::SocketLog& client, const std::string& text = "echo") {
        // Counted before sending, so that an earlier event is not taken for the echo. The server's
        // OnText has to send the text back.
        const auto count = client.Poll().size();
        client.Socket->Send(text);
        Until([&] { return client.Poll().size() > count; });
        EXPECT_EQ(client.Events.back(), text);
    }

    // Declared first and so destroyed last, because the listener works with its endpoint.
    Testing::ScriptedServer Server;
    std::optional<Listener> Listening;
    std::string BaseUrl;
    std::optional<CurlHttpClient> Http{std::in_place};
    std::optional<WebSocketClient> Sockets{std::in_place};
};

} // namespace Platform::Net
