#include "server/rooms/rooms.h"

#include "server/hub/switchboard.h"
#include "server/rooms/games_in_play.h"
#include "shared/board/simulation/match_terms.h"

namespace LocalServer {

using Platform::Guid;
using Shared::GameMessageTag;

Guid Rooms::Open(const Simulation::MatchTerms& terms) {
    const Guid id = Guid::NewGuid();
    const auto room = std::make_shared<Room>(id, terms, _services);
    _services.GamesInPlay.Open(id, terms.Players.Players);
    for (const Shared::PlayerModel& player : terms.Players.Players) {
        if (player.BotPlayer) continue;
        _seats[player.UserId] = room;
        // A game that plays a new match is on no board of an older one.
        _heldEnds.erase(player.UserId);
    }
    return id;
}

void Rooms::Receive(Guid userId, const Simulation::HubMessage& message) {
    if (Room* room = RoomOf(userId)) return room->Receive(userId, message);
    // Only a game still on the board of a match asks for its snapshot: one that the server ended while it was away.
    if (message.Tag == GameMessageTag::SnapshotRequest) TellHeldEnds(userId);
}

void Rooms::Rejoin(Guid userId) {
    if (Room* room = RoomOf(userId)) return room->Rejoin(userId);
    TellUnheardEnds(userId);
}

void Rooms::Disconnect(Guid userId) {
    if (_isStopping) return;
    if (Room* room = RoomOf(userId)) room->Disconnect(userId);
}

void Rooms::Leave(Guid userId) {
    if (Room* room = RoomOf(userId)) room->Leave(userId);
    _seats.erase(userId);
}

void Rooms::Return(Guid userId) {
    if (!_services.Switchboard.IsConnected(userId)) HoldUnheardEnds(userId);

    const auto seat = _seats.find(userId);
    if (seat == _seats.end() || !seat->second->IsAwayFrom(userId)) return;
    const std::shared_ptr<Room> room = seat->second;
    Leave(userId);
    // The game that was away may still show the board, and come back: with its token, when the login was another
    // device's, or with a new one, when its own token was retired under it.
    room->KeepEndFor(userId);
}

void Rooms::Stop() {
    _isStopping = true;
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

/// A game that the server ended as it stopped is still on the player's screen, whose timer has run out: without its
/// end, the player would wait in it for ever.
void Rooms::TellUnheardEnds(Guid userId) {
    try {
        for (const UnheardEnd& end : _services.GamesInPlay.TakeUnheardEnds(userId)) TellEnd(userId, end);
    } catch (const std::exception& error) {
        if (_services.OnError)
            _services.OnError(
                fmt::format("The end of a stopped game could not be told to {}: {}", userId, error.what()));
    }
}

// A login without a connection is a game that starts anew, which must not be told at its connection of a match that it
// is not in, or a game still on its board whose token lapsed while the server was away, which asks for its snapshot
// once it is back: only that request hears the ends.
void Rooms::HoldUnheardEnds(Guid userId) {
    try {
        auto ends = _services.GamesInPlay.TakeUnheardEnds(userId);
        if (ends.empty()) return;
        _heldEnds[userId] = std::move(ends);
    } catch (const std::exception& error) {
        if (_services.OnError)
            _services.OnError(
                fmt::format("The end of a stopped game could not be kept for {}: {}", userId, error.what()));
    }
}

void Rooms::TellHeldEnds(Guid userId) {
    const auto held = _heldEnds.find(userId);
    if (held == _heldEnds.end()) return;
    for (const UnheardEnd& end : held->second) TellEnd(userId, end);
    _heldEnds.erase(held);
}

void Rooms::TellEnd(Guid userId, const UnheardEnd& end) {
    _services.Switchboard.Send(userId, {GameMessageTag::GameEnd, end.End});
    _services.Switchboard.Send(userId, {GameMessageTag::GameEndResult, end.Rewards.For(userId)});
}

Room* Rooms::RoomOf(Guid userId) const {
    const auto seat = _seats.find(userId);
    return seat == _seats.end() ? nullptr : seat->second.get();
}

} // namespace LocalServer
