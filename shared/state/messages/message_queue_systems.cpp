#include "shared/state/messages/message_queue_systems.h"

#include "shared/state/messages/gameplay_message_extensions.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

/// Sends messages in the order in which they were raised.
class QueueOutgoingMessageOnNewOutgoingMessageEntitySystem final : public ReactiveSystem {
public:
    QueueOutgoingMessageOnNewOutgoingMessageEntitySystem(ServerContext& context, IGameplayMessageQueue& outgoing)
        : ReactiveSystem(context, Added(ServerMatcher::OutgoingGameplayMessage())), _outgoing(outgoing) {}

private:
    void Execute(Entities entities) override {
        for (const ServerEntity& entity : entities) {
            _outgoing.QueueMessage(entity.outgoingGameplayMessage().Message);
            entity.isMarkedForDispose(true);
        }
    }

    IGameplayMessageQueue& _outgoing;
};

/// Turns the oldest incoming message into an entity that lives for this tick.
class CreateIncomingMessageEntityOnNewIncomingMessageSystem final : public ExecuteSystem {
public:
    CreateIncomingMessageEntityOnNewIncomingMessageSystem(ServerContext& context, IGameplayMessageQueue& incoming)
        : ExecuteSystem(context), _incoming(incoming) {}

private:
    void Execute() override {
        // The rules ignore state that the server has just overwritten, so a message would lose its effects now.
        if (!Context().GetGroup(ServerMatcher::SyncedWithServer()).IsEmpty()) return;

        if (auto message = _incoming.TakeMessage()) {
            CreateIncomingMessageEntity(Context(), std::move(*message)).isMarkedForDispose(true);
        }
    }

    IGameplayMessageQueue& _incoming;
};

} // namespace

MessageQueueSystems::MessageQueueSystems(ServerContext& context, IGameplayMessageQueue& incoming,
                                         IGameplayMessageQueue& outgoing) {
    Add<QueueOutgoingMessageOnNewOutgoingMessageEntitySystem>(context, outgoing);
    Add<CreateIncomingMessageEntityOnNewIncomingMessageSystem>(context, incoming);
}

} // namespace ZQ::Tessaro::SharedSimulation
