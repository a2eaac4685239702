#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "server/rooms/games_in_play.h"
#include "server/rooms/room.h"

namespace LocalServer {

/// The open rooms, by who sits in them. What a user without a room says or does is ignored.
class Rooms {
public:
    explicit Rooms(RoomServices services) : _services(std::move(services)) {}

    /// Seats the humans, who must be connected and have left any other room. Returns the room's id.
    Platform::Guid Open(const Simulation::MatchTerms& terms);

    void Receive(Platform::Guid userId, const Simulation::HubMessage& message);
    /// Brings a new connection up to date with the user's room, or, without one, tells the end of each game that the
    /// server ended under the user.
    void Rejoin(Platform::Guid userId);
    void Disconnect(Platform::Guid userId);
    /// Forfeits a game that still runs.
    void Leave(Platform::Guid userId);
    /// Forfeits a game that still runs without the user, who has come back by another way than the connection.
    /// The match is paid at once, and its end is told to the user's next connection. Without a connection, the ends
    /// of the games that the server ended under the user wait for a request of the snapshot.
    void Return(Platform::Guid userId);
    /// The server is settling every game in play as it stops: the connections that close from now on are no
    /// departure, or a game that could not be settled would be forfeited by the next start.
    void Stop();
    void Tick();

    /// Whether the user's present connection was told of a game that still runs.
    bool HasAnnouncedTo(Platform::Guid userId) const;

private:
    Room* RoomOf(Platform::Guid userId) const;
    void TellUnheardEnds(Platform::Guid userId);
    void HoldUnheardEnds(Platform::Guid userId);
    void TellHeldEnds(Platform::Guid userId);
    void TellEnd(Platform::Guid userId, const UnheardEnd& end);

    RoomServices _services;
    /// A room lives as long as somebody sits in it.
    std::unordered_map<Platform::Guid, std::shared_ptr<Room>> _seats;
    /// Taken from the store at a login without a connection, until the user's game asks for a snapshot or plays
    /// another match.
    std::unordered_map<Platform::Guid, std::vector<UnheardEnd>> _heldEnds;
    bool _isStopping = false;
};

} // namespace LocalServer
