#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/server.h"
#include "tests/support/world/test_client.h"

namespace Testing {

/// The real server and any number of real clients, in this process and on one clock that moves only with the frames.
/// Whatever goes wrong is thrown, so it serves tools as well as tests.
class World {
public:
    using Seconds = Platform::Engine::Seconds;

    static constexpr const char* CreditingSecret = "the crediting secret";

    /// `adjust` may change the server's settings before it is made, such as the catalog it reads.
    explicit World(const std::function<void(LocalServer::ServerSettings&)>& adjust = {});

    /// A new player's device, not yet started: the time to change its `Settings` or its `Link`.
    TestClient& AddClient();
    /// A new player whose game has booted.
    TestClient& BootClient();
    /// Starts the client, or starts it again, and steps until it has booted.
    void Boot(TestClient& client);

    /// Steps the clock, the server, and every client that runs.
    void Step(int frames = 1);
    void StepFor(Seconds span);
    /// Returns the time that it took. Throws, naming the caller, when the limit passes first.
    Seconds StepUntil(const std::function<bool()>& isReached, Seconds limit = std::chrono::seconds(30),
                      const char* file = __builtin_FILE(), int line = __builtin_LINE());

    /// Changes a player's account on the server. The client learns of it with its next login, or a reply that says so.
    void EditAccount(TestClient& client, const std::function<void(LocalServer::Account&)>& change);

    /// Quits every client, and gives the errors that they and the server logged and nobody took.
    [[nodiscard]] std::vector<std::string> End();

    /// At first the game's own.
    Seconds FrameTime{1.0f / 45};
    /// Runs after every frame, also those that pass during a touch.
    std::function<void()> AfterFrame;

    Platform::ManualClock Clock;

private:
    // Before the server, which may report while it is made or ended.
    std::vector<std::string> _errors;

public:
    LocalServer::Server Server;

private:
    std::vector<std::unique_ptr<TestClient>> _clients;
};

} // namespace Testing
