#include "server/rooms/rooms.h"

#include "server/rooms/games_in_play.h"
#include "shared/board/simulation/match_terms.h"

namespace LocalServer {

using Platform::Guid;

Guid Rooms::Open(const Simulation::MatchTerms& terms) {
    const Guid id = Guid::NewGuid();
    const auto room = std::make_shared<Room>(id, terms, _services);
    _services.GamesInPlay.Open(id, terms.Players.Players);
    for (const Shared::PlayerModel& player : terms.Players.Players) {
        if (!player.BotPlayer) _seats[player.UserId] = room;
    }
    return id;
}

void Rooms::Receive(Guid userId, const Simulation::HubMessage& message) {
    if (Room* room = RoomOf(userId)) room->Receive(userId, message);
}

void Rooms::Rejoin(Guid userId) {
    if (Room* room = RoomOf(userId)) room->Rejoin(userId);
}

void Rooms::Disconnect(Guid userId) {
    if (Room* room = RoomOf(userId)) room->Disconnect(userId);
}

void Rooms::Leave(Guid userId) {
    if (Room* room = RoomOf(userId)) room->Leave(userId);
    _seats.erase(userId);
}

void Rooms::Return(Guid userId) {
    const Room* room = RoomOf(userId);
    if (room && room->IsAwayFrom(userId)) Leave(userId);
}

void Rooms::Tick() {
    // A room of two is asked twice, and the second time finds nothing due.
    for (const auto& seat : _seats) seat.second->Tick();
    std::erase_if(_seats, [](const auto& seat) { return seat.second->HasExpired(); });
}

bool Rooms::HasAnnouncedTo(Guid userId) const {
    const Room* room = RoomOf(userId);
    return room && room->IsKnownTo(userId);
}

Room* Rooms::RoomOf(Guid userId) const {
    const auto seat = _seats.find(userId);
    return seat == _seats.end() ? nullptr : seat->second.get();
}

} // namespace LocalServer
