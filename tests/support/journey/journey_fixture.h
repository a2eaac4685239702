#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <gmock/gmock.h>

#include "server/server.h"
#include "tests/support/journey/test_client.h"

namespace Testing {

/// The real server and any number of real clients, in this process and on one clock that moves only with the frames.
class JourneyFixture : public testing::Test {
public:
    using Seconds = Platform::Engine::Seconds;

    /// The game's own frame rate.
    static constexpr Seconds FrameTime{1.0f / 45};
    static constexpr const char* CreditingSecret = "the crediting secret";

    JourneyFixture();

    /// A new player's device, not yet started: the time to change its `Settings` or its `Link`.
    TestClient& AddClient();
    /// A new player whose game has booted.
    TestClient& BootClient();
    /// Starts the client, or starts it again, and steps until it has booted.
    void Boot(TestClient& client);

    /// Steps the clock, the server, and every client that runs.
    void Step(int frames = 1);
    void StepFor(Seconds span);
    /// Returns the time that it took. Throws, which fails the test, when the limit passes first.
    Seconds StepUntil(const std::function<bool()>& isReached, Seconds limit = std::chrono::seconds(30));

    /// Changes a player's account on the server. The client learns of it with its next login, or a reply that says so.
    void EditAccount(TestClient& client, const std::function<void(LocalServer::Account&)>& change);

    Platform::ManualClock Clock;
    LocalServer::Server Server;

protected:
    /// Ends the clients while the members of a derived fixture still exist.
    void TearDown() override { _clients.clear(); }

private:
    std::vector<std::unique_ptr<TestClient>> _clients;
};

} // namespace Testing
