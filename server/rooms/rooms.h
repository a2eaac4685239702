#pragma once

#include <memory>
#include <unordered_map>

#include "server/rooms/room.h"

namespace LocalServer {

/// The open rooms, by who sits in them. What a user without a room says or does is ignored.
class Rooms {
public:
    explicit Rooms(RoomServices services) : _services(std::move(services)) {}

    /// Seats the humans, who must be connected and have left any other room. Returns the room's id.
    Platform::Guid Open(const Simulation::MatchTerms& terms);

    void Receive(Platform::Guid userId, const Simulation::HubMessage& message);
    void Rejoin(Platform::Guid userId);
    void Disconnect(Platform::Guid userId);
    /// Forfeits a game that still runs.
    void Leave(Platform::Guid userId);
    /// Forfeits a game that still runs without the user, who has come back by another way than the connection.
    void Return(Platform::Guid userId);
    void Tick();

    /// Whether the user's present connection was told of a game that still runs.
    bool HasAnnouncedTo(Platform::Guid userId) const;

private:
    Room* RoomOf(Platform::Guid userId) const;

    RoomServices _services;
    /// A room lives as long as somebody sits in it.
    std::unordered_map<Platform::Guid, std::shared_ptr<Room>> _seats;
};

} // namespace LocalServer
