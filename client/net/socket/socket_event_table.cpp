/*
 * Maps the tag of a hub message to the name of the event to fire and to a function that wraps the
 * message in that event's type. The socket service looks up a row, calls its function and fires
 * the result, so a new message kind needs a row here and an event type, but no change in the
 * service.
 */
#include "client/net/socket/socket_event_table.h"

#include <algorithm>
#include <array>

#include "client/app/names/event_names.h"

namespace Game::Network {
namespace {

// Each instance has the same signature, whatever the event type, so its address fits the plain
// function pointer in a row.
template <class Event>
Payload As(SocketMessageDto message) {
    // The inner braces fill the SocketBaseEvent base; IsSinglePlayer keeps its default of false,
    // which marks the message as the hub's.
    return Event{{.SocketMessage = std::move(message)}};
}

using Tag = GameMessageTag;

constexpr auto SocketEvents = std::to_array<SocketEventModel>({
    {Tag::Match, EventNames::SocketMatchMakingResponse, &As<MatchMakingResponseEvent>},
    {Tag::MatchWaiting, EventNames::SocketMatchMakingResponse, &As<MatchMakingResponseEvent>},
    {Tag::MatchCanceled, EventNames::SocketMatchMakingResponse, &As<MatchMakingResponseEvent>},
    {Tag::MatchError, EventNames::SocketMatchMakingResponse, &As<MatchMakingResponseEvent>},
    {Tag::MatchSuccess, EventNames::SocketMatchMakingSuccess, &As<MatchMakingSuccessEvent>},
    {Tag::Input, EventNames::InputReceivedFromServer, &As<InputReceivedFromServerEvent>},
    {Tag::GameStart, EventNames::SocketGameStart, &As<SocketGameStartEvent>},
    {Tag::GameEnd, EventNames::SocketGameEnd, &As<SocketGameEndEvent>},
    {Tag::SnapshotResponse, EventNames::SocketSnapshotReceived, &As<SocketSnapshotReceivedEvent>},
    {Tag::TimeSnapshotResponse, EventNames::SocketTimeSnapshotReceived, &As<SocketTimeSnapshotReceivedEvent>},
    {Tag::ToolUse, EventNames::SocketToolUseReceived, &As<SocketToolUseReceivedEvent>},
    {Tag::BoosterUse, EventNames::SocketBoosterUseReceived, &As<SocketBoosterUseReceivedEvent>},
    {Tag::GameEndResult, EventNames::SocketGameEndResult, &As<SocketGameEndResultEvent>},
    {Tag::SendChatMessage, EventNames::SocketChatMessageReceived, &As<SocketChatMessageReceivedEvent>},
    {Tag::TurnStarted, EventNames::SocketTurnStarted, &As<SocketTurnStartedReceivedEvent>},
    {Tag::TurnFinished, EventNames::SocketTurnFinished, &As<SocketTurnFinishedReceivedEvent>},
    {Tag::TurnChange, EventNames::SocketTurnChange, &As<SocketTurnChangeReceivedEvent>},
});

} // namespace

// The pointer leads into a constant table that lives as long as the program, so callers may keep
// it and must not free it.
const SocketEventModel* FindSocketEvent(GameMessageTag tag) {
    const auto* row = std::ranges::find(SocketEvents, tag, &SocketEventModel::Tag);
    return row == SocketEvents.end() ? nullptr : row;
}

} // namespace Game::Network
