#pragma once

#include <optional>

#include "client/game_state/gameplay_namespace.h"
#include "shared/state/messages/gameplay_message_queue.h"

namespace Game::Gameplay {

/// Hands over a frame's share of a queue: any number of the timer's messages, and then at most one of another kind.
template <class Receiver>
void TakeMessagesOfFrame(IGameplayMessageQueue& queue, const Receiver& receive) {
    while (const std::optional<GameplayMessage> message = queue.TakeMessage()) {
        receive(*message);
        if (message->Type() != GameplayMessageType::TurnTimerChanged) return;
    }
}

} // namespace Game::Gameplay
