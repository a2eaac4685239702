#include "tests/support/journey/journey_fixture.h"

#include <cmath>

#include "client/net/user/i_user_data_service.h"

namespace Testing {

JourneyFixture::JourneyFixture()
    : Clock(Platform::DateTime::Parse("2026-03-01T12:00:00Z")),
      Server(Clock, {.CreditingSecret = CreditingSecret, .Seed = 1, .OnError = [](std::string_view error) {
                         ADD_FAILURE() << "The server failed: " << error;
                     }}) {}

TestClient& JourneyFixture::AddClient() {
    TestClient& client = *_clients.emplace_back(std::make_unique<TestClient>(Clock, [this] { Step(); }));
    client.Link.Settings.CreditingSecret = CreditingSecret;
    client.Link.Network.Serve(MemoryLink::ApiUrl, Server.ApiEndpoint());
    client.Link.Network.Serve(MemoryLink::HubUrl, Server.HubEndpoint());
    return client;
}

TestClient& JourneyFixture::BootClient() {
    TestClient& client = AddClient();
    Boot(client);
    return client;
}

void JourneyFixture::Boot(TestClient& client) {
    constexpr Seconds LongestBoot = std::chrono::minutes(1);
    client.Start();
    StepUntil([&client] { return client.HasBooted(); }, LongestBoot);
}

void JourneyFixture::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Clock.Advance(std::chrono::round<Platform::TimeSpan>(FrameTime));
        Server.Tick();
        for (const auto& client : _clients) {
            if (client->IsRunning()) client->GetEngine().Step(FrameTime.count());
        }
    }
}

void JourneyFixture::StepFor(Seconds span) {
    Step(static_cast<int>(std::lround(span / FrameTime)));
}

JourneyFixture::Seconds JourneyFixture::StepUntil(const std::function<bool()>& isReached, Seconds limit) {
    const auto start = Clock.Elapsed();
    while (!isReached()) {
        if (Clock.Elapsed() - start > limit)
            throw std::runtime_error(fmt::format("What the test waits for did not happen in {} s.", limit.count()));
        Step();
    }
    return Clock.Elapsed() - start;
}

void JourneyFixture::EditAccount(TestClient& client, const std::function<void(LocalServer::Account&)>& change) {
    auto account = Server.Accounts.Load(client.GetService<Game::Network::IUserDataService>().UserId().value());
    change(account);
    Server.Accounts.Save(account);
}

} // namespace Testing
