#pragma once

#include "client/game_state/gameplay_namespace.h"
#include "shared/state/messages/gameplay_message_queue.h"

namespace Game::Gameplay {

/// The ways into and out of the rules and the board.
struct MatchQueues {
    GameplayMessageQueue GameplayIncoming;
    GameplayMessageQueue GameplayOutgoing;
    GameplayMessageQueue VisualIncoming;
    GameplayMessageQueue VisualOutgoing;
};

} // namespace Game::Gameplay
