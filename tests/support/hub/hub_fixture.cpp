/*
 * Runs a server and its players together, on a clock that Step advances. Join logs a guest in and
 * connects it, and Run, RunUntil and Pair repeat Step until the time or the message has come. A
 * guest's hooks store what it hears, which Tags, Count and LastMessage then search.
 */
#include "tests/support/hub/hub_fixture.h"

#include "platform/core/lists.h"

namespace Testing {

using namespace std::chrono_literals;
using LocalServer::Server;

namespace {

Platform::Net::MemoryNetwork& Serving(Platform::Net::MemoryNetwork& network, const char* url, Server& server) {
    network.Serve(url, server.HubEndpoint());
    return network;
}

} // namespace

// Members are built in the order of the class: the login gives the token for the address, and the
// network serves the hub before HubPlayer connects.
HubFixture::Guest::Guest(HubFixture& fixture, const std::string& deviceId)
    : Account(ConnectTo(fixture.Server), deviceId),
      Network(fixture.Clock),
      Player(Serving(Network, HubUrl, fixture.Server), fixture.Clock, HubPlayer::AddressOf(HubUrl, Account.Token),
             Account.Id, fixture.Server.Catalog.Delays) {
    Player.OnHeard = [this](const HubPlayer::HubMessage& message) { Heard.push_back(message); };
    Network.Conditions.AlterTextToClient = [this](std::string& text) { HeardText += text; };
}

std::vector<HubFixture::Tag> HubFixture::Guest::Tags() const {
    return Platform::Transformed(Heard, &HubPlayer::HubMessage::Tag);
}

int HubFixture::Guest::Count(Tag tag) const {
    return static_cast<int>(std::ranges::count(Heard, tag, &HubPlayer::HubMessage::Tag));
}

const HubPlayer::HubMessage& HubFixture::Guest::LastMessage(Tag tag) const {
    const auto message = std::ranges::find(Heard.rbegin(), Heard.rend(), tag, &HubPlayer::HubMessage::Tag);
    if (message == Heard.rend()) throw std::runtime_error(fmt::format("No {} was heard.", tag));
    return *message;
}

HubFixture::Guest& HubFixture::Join(const std::string& deviceId) {
    // A list never moves its elements, which the hooks need, as they hold the guest's address.
    Guest& guest = _guests.emplace_back(*this, deviceId);
    Run(50ms);
    return guest;
}

void HubFixture::Pair(Guest& first, Guest& second) {
    first.Player.Find();
    Step();
    second.Player.Find();
    RunUntil(second, Tag::MatchSuccess);
}

void HubFixture::Run(Platform::TimeSpan time) {
    for (const auto end = Clock.Elapsed() + time; Clock.Elapsed() < end;) Step();
}

void HubFixture::RunUntil(const Guest& guest, Tag tag) {
    // Counted first, so that a tag heard earlier does not end the wait.
    const int count = guest.Count(tag);
    for (const auto end = Clock.Elapsed() + 10min; guest.Count(tag) == count; Step()) {
        if (Clock.Elapsed() > end) throw std::runtime_error(fmt::format("{} never came.", tag));
    }
}

void HubFixture::Step() {
    // The clock goes first, so server and guests act at the same new time.
    Clock.Advance(Server::TickInterval);
    Server.Tick();
    for (Guest& guest : _guests) guest.Player.Tick(std::chrono::duration<float>(Server::TickInterval).count());
}

void HubFixture::TearDown() {
    EXPECT_THAT(Errors, testing::IsEmpty());
}

} // namespace Testing
