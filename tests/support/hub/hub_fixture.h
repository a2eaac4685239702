#pragma once

#include <list>

#include <gmock/gmock.h>

#include "platform/net/memory/memory_network.h"
#include "tests/support/hub/hub_player.h"
#include "tests/support/server/rest_player.h"

namespace Testing {

/// A server in this process with its hub, and players who reach it on networks of their own. Any error that the server
/// reports fails the test.
class HubFixture : public testing::Test {
protected:
    using Tag = HubPlayer::Tag;
    static constexpr const char* HubUrl = "http://hub.test";

    /// As in the program, unless a test lets searches choose their games.
    explicit HubFixture(bool searchesChooseGames = false) : SearchesChooseGames(searchesChooseGames) {}

    /// A logged-in player on a connection, who remembers all that the hub said.
    struct Guest {
        Guest(HubFixture& fixture, const std::string& deviceId);

        std::vector<Tag> Tags() const;
        int Count(Tag tag) const;
        /// The payload of the latest message with this tag. Throws when there was none.
        template <class Payload>
        Payload Last(Tag tag) const {
            return LastMessage(tag).Read<Payload>();
        }
        const HubPlayer::HubMessage& LastMessage(Tag tag) const;

        RestPlayer Account;
        Platform::Net::MemoryNetwork Network;
        HubPlayer Player;
        std::vector<HubPlayer::HubMessage> Heard;
        /// As it came over the socket.
        std::string HeardText;
    };

    /// The same device id again gives the same user another connection.
    Guest& Join(const std::string& deviceId);
    /// Both search, the first one first, and hear of their match.
    void Pair(Guest& first, Guest& second);

    void Run(Platform::TimeSpan time);
    /// Until the guest hears the tag once more. Throws when that takes longer than any game.
    void RunUntil(const Guest& guest, Tag tag);

    Platform::ManualClock Clock{Platform::DateTime::Parse("2026-03-01T12:00:00Z")};
    const bool SearchesChooseGames;
    LocalServer::Server Server{
        Clock, {.Seed = 1, .SearchesChooseGames = SearchesChooseGames, .OnError = [this](std::string_view error) {
                    Errors.emplace_back(error);
                }}};
    std::vector<std::string> Errors;

private:
    void Step();
    void TearDown() override;

    std::list<Guest> _guests;
};

} // namespace Testing
