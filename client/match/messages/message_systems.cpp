/*
 * Moves messages between the board's entities and its two queues. What the board raised as
 * entities is copied to the outgoing queue, and what waits in the incoming queue becomes entities
 * that other systems react to. Both kinds are marked for disposal as soon as they are handled or
 * made.
 */
#include "client/match/messages/message_systems.h"

#include "client/match/messages/message_pacing.h"
#include "client/match/simulation/visual_system.h"

namespace Game::Gameplay {
namespace {

/// Sends messages in the order in which they were raised.
class QueueOutgoingMessageOnNewOutgoingMessageEntitySystem final : public ReactiveSystem {
public:
    explicit QueueOutgoingMessageOnNewOutgoingMessageEntitySystem(const VisualServices& services)
        : ReactiveSystem(services, Added(GameMatcher::OutgoingGameplayMessage())) {}

private:
    void Execute(Entities entities) override {
        for (const GameEntity& entity : entities) {
            const GameplayMessage& message = entity.outgoingGameplayMessage().Message;
            Services().Outgoing.QueueMessage(message);
            // The entity is marked and not destroyed here, as the log line still reads the message
            // through it.
            entity.isMarkedForDispose(true);
            LogTrace(fmt::format("Sent outgoing message: {}", message.Type()));
        }
    }
};

/// Turns incoming messages into entities that live for this step.
class CreateIncomingMessageEntityOnNewIncomingMessageSystem final : public ExecuteSystem {
public:
    using ExecuteSystem::ExecuteSystem;

private:
    void Execute() override {
        // With two timer messages, a finished swap and a finished turn waiting, this step takes
        // the first three and leaves the finished turn for the next.
        TakeMessagesOfFrame(Services().Incoming, [this](const GameplayMessage& message) {
            // The mark is set at creation, so whatever reacts to the message has to do so before
            // this step's disposal.
            CreateIncomingMessageEntity(Context(), message).isMarkedForDispose(true);
            LogTrace(fmt::format("Received incoming message: {}", message.Type()));
        });
    }
};

} // namespace

MessageSystems::MessageSystems(const VisualServices& services) {
    Add<QueueOutgoingMessageOnNewOutgoingMessageEntitySystem>(services);
    Add<CreateIncomingMessageEntityOnNewIncomingMessageSystem>(services);
}

} // namespace Game::Gameplay
