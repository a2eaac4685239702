#pragma once

#include "shared/state/context/server_system.h"
#include "shared/state/messages/gameplay_message_queue.h"

namespace ZQ::Tessaro::SharedSimulation {

/// The head of every tick: sends the messages raised since the previous one, then lets one incoming message in.
class MessageQueueSystems final : public Systems {
public:
    MessageQueueSystems(ServerContext& context, IGameplayMessageQueue& incoming, IGameplayMessageQueue& outgoing);
};

} // namespace ZQ::Tessaro::SharedSimulation
