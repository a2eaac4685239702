#pragma once

#include <optional>
#include <stdexcept>
#include <utility>

#include "client/app/game_namespace.h"
#include "shared/state/hub/socket_message_dto.h"

namespace Game::Network {

/// A message from the hub, or one that the client makes in its place in a single-player game.
struct SocketBaseEvent {
    /// None when the message has no payload. Throws when the payload is no T; the hub then logs and drops the message.
    template <class T>
    std::optional<T> GetInnerMessage() const {
        const AnyJson& payload = SocketMessage.Message;
        if (IsSinglePlayer && payload.HasValue() && !payload.GetIf<T>())
            throw std::logic_error("The message holds no " + ShortTypeName(typeid(T)) + '.');
        return JsonObjectToObject<T>(SocketMessage);
    }

    SocketMessageDto SocketMessage;
    bool IsSinglePlayer = false;
};

/// `Fire(EventNames::SocketGameEnd, SocketGameEndEvent{SinglePlayerMessage(finished)})`
inline SocketBaseEvent SinglePlayerMessage(AnyJson payload) {
    return {.SocketMessage = {.Message = std::move(payload)}, .IsSinglePlayer = true};
}

/// These two hold a `MatchMakingResponseDto`.
struct MatchMakingResponseEvent : SocketBaseEvent {};
struct MatchMakingSuccessEvent : SocketBaseEvent {};

/// Holds a `SwitchAttemptModel`.
struct InputReceivedFromServerEvent : SocketBaseEvent {};
/// Holds a `GameStartDto`.
struct SocketGameStartEvent : SocketBaseEvent {};
/// Holds a `GameFinishedDto`.
struct SocketGameEndEvent : SocketBaseEvent {};
/// Holds a `GameEndResultDto`.
struct SocketGameEndResultEvent : SocketBaseEvent {};
/// Holds a `SnapshotDto`.
struct SocketSnapshotReceivedEvent : SocketBaseEvent {};
/// Holds a `TimeSnapshotModel`.
struct SocketTimeSnapshotReceivedEvent : SocketBaseEvent {};
/// Holds a `ToolUseDto`.
struct SocketToolUseReceivedEvent : SocketBaseEvent {};
/// Holds a `BoosterUseDto`.
struct SocketBoosterUseReceivedEvent : SocketBaseEvent {};
/// Holds a `ChatMessageModel`.
struct SocketChatMessageReceivedEvent : SocketBaseEvent {};
/// Holds a `TurnFinishedModel`.
struct SocketTurnFinishedReceivedEvent : SocketBaseEvent {};
/// Holds a `TurnChangeModel`.
struct SocketTurnChangeReceivedEvent : SocketBaseEvent {};

/// These two hold nothing.
struct SocketTurnStartedReceivedEvent : SocketBaseEvent {};
struct SocketConnectedEvent : SocketBaseEvent {};

} // namespace Game::Network
