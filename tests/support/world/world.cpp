/*
 * Joins one server and its clients on a hand-moved clock, so a journey runs as fast as the machine
 * allows. All waiting comes down to `Step`, which moves the clock, then the server, then each
 * client. Clients step the world too, during their touches, so other clients move on meanwhile.
 * Errors of the server gather here at once, those of the clients only in `End`.
 */
#include "tests/support/world/world.h"

#include <cmath>

#include "client/net/user/i_user_data_service.h"

namespace Testing {

namespace {

// Lets the caller change the settings within the initializer list, before the server is made from
// them. An empty function leaves them as they are.
LocalServer::ServerSettings Adjusted(LocalServer::ServerSettings settings,
                                     const std::function<void(LocalServer::ServerSettings&)>& adjust) {
    if (adjust) adjust(settings);
    return settings;
}

} // namespace

World::World(const std::function<void(LocalServer::ServerSettings&)>& adjust)
    : Clock(Platform::DateTime::Parse("2026-03-01T12:00:00Z")),
      // A journey's seed gives one game, also between two clients.
      Server(Clock, Adjusted({.CreditingSecret = CreditingSecret,
                              .Seed = 1,
                              .SearchesChooseGames = true,
                              .OnError =
                                  [this](std::string_view error) {
                                      _errors.push_back(fmt::format("The server failed: {}", error));
                                  }},
                             adjust)) {}

TestClient& World::AddClient() {
    const std::string name = fmt::format("client {}", _clients.size() + 1);
    // Held by pointer, so the reference returned here stays good when later clients make the
    // vector grow.
    TestClient& client = *_clients.emplace_back(std::make_unique<TestClient>(name, Clock, [this] { Step(); }));
    client.Link.Settings.CreditingSecret = CreditingSecret;
    client.Link.Network.Serve(MemoryLink::ApiUrl, Server.ApiEndpoint());
    client.Link.Network.Serve(MemoryLink::HubUrl, Server.HubEndpoint());
    return client;
}

TestClient& World::BootClient() {
    TestClient& client = AddClient();
    Boot(client);
    return client;
}

void World::Boot(TestClient& client) {
    constexpr Seconds LongestBoot = std::chrono::minutes(1);
    // Ends any earlier run and clears its boot flag, so the wait below sees only the new boot.
    client.Start();
    StepUntil([&client] { return client.HasBooted(); }, LongestBoot);
}

void World::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Clock.Advance(std::chrono::round<Platform::TimeSpan>(FrameTime));
        Server.Tick();
        // No client may be added from within a client's step, as that could move the vector under
        // this loop. `AfterFrame` runs once the loop is done.
        for (const auto& client : _clients) client->Step(FrameTime);
        if (AfterFrame) AfterFrame();
    }
}

void World::StepFor(Seconds span) {
    // Rounds to whole frames: at 45 a second, 1 s gives 45 frames, 50 ms gives 2, and less than
    // half a frame gives none.
    Step(static_cast<int>(std::lround(span / FrameTime)));
}

// Asks before it steps, so a condition that already holds costs no frame and returns zero.
World::Seconds World::StepUntil(const std::function<bool()>& isReached, Seconds limit, const char* file, int line) {
    const auto start = Clock.Elapsed();
    while (!isReached()) {
        if (Clock.Elapsed() - start > limit)
            throw std::runtime_error(fmt::format("{}:{} waited in vain for {} s.", file, line, limit.count()));
        Step();
    }
    return Clock.Elapsed() - start;
}

void World::EditAccount(TestClient& client, const std::function<void(LocalServer::Account&)>& change) {
    // Found by the user id that the client itself holds, so it must be running and have one. The
    // change reaches the server only with the save.
    auto account = Server.Accounts.Load(client.GetService<Game::Network::IUserDataService>().UserId().value());
    change(account);
    Server.Accounts.Save(account);
}

std::vector<std::string> World::End() {
    for (const auto& client : _clients) {
        // Quits before taking the errors, so those logged while closing are included.
        client->Quit();
        for (std::string& error : client->TakeErrors()) _errors.push_back(std::move(error));
    }
    _clients.clear();
    return std::exchange(_errors, {});
}

} // namespace Testing
