#pragma once

#include <optional>
#include <vector>

#include "shared/state/messages/gameplay_message.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Messages on their way between a simulation and its host, oldest first.
class IGameplayMessageQueue {
public:
    virtual ~IGameplayMessageQueue() = default;

    /// A manual snapshot, or the news that one was taken over, first drops every waiting message.
    virtual void QueueMessage(GameplayMessage message) = 0;
    virtual std::optional<GameplayMessage> TakeMessage() = 0;
    virtual void ClearQueue() = 0;
    virtual bool IsEmpty() const = 0;
};

/// The queue of a match, for one thread. A steady flow of messages allocates nothing.
class GameplayMessageQueue final : public IGameplayMessageQueue {
public:
    void QueueMessage(GameplayMessage message) override;
    std::optional<GameplayMessage> TakeMessage() override;
    void ClearQueue() override;
    bool IsEmpty() const override { return _takenCount == _messages.size(); }

private:
    // Not a deque, which allocates a block every few messages.
    std::vector<GameplayMessage> _messages;
    std::size_t _takenCount = 0;
};

} // namespace ZQ::Tessaro::SharedSimulation
