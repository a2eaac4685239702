#pragma once

#include "platform/ecs/reactive_system.h"
#include "shared/state/messages/gameplay_message.h"

namespace ZQ::Tessaro::SharedSimulation {

class ServerContext;

/// The one function that a handler overrides. It takes the payload, if the kind has one.
template <class TPayload>
class MessageProcessor {
protected:
    ~MessageProcessor() = default;

    virtual void ProcessIncomingMessage(const TPayload& payload) = 0;
};

template <>
class MessageProcessor<NoPayload> {
protected:
    ~MessageProcessor() = default;

    virtual void ProcessIncomingMessage() = 0;
};

/// The handler of one kind of incoming message, in any context with the component IncomingGameplayMessage.
template <GameplayMessageType Kind, class TContext = ServerContext>
class IncomingMessageSystem : public Platform::Ecs::ReactiveSystem<TContext>,
                              private MessageProcessor<PayloadOf<Kind>> {
    using Base = Platform::Ecs::ReactiveSystem<TContext>;

public:
    using Payload = PayloadOf<Kind>;

    explicit IncomingMessageSystem(TContext& context)
        : Base(context, Added(TContext::Matchers::IncomingGameplayMessage())) {}

private:
    bool Filter(typename Base::EntityType entity) final {
        return entity.hasIncomingGameplayMessage() && entity.incomingGameplayMessage().Message.Type() == Kind;
    }

    void Execute([[maybe_unused]] typename Base::Entities entities) final {
        if constexpr (std::is_same_v<Payload, NoPayload>) {
            this->ProcessIncomingMessage();
        } else {
            // A copy, because the handler may destroy the entity that carries it.
            const Payload payload = entities.front().incomingGameplayMessage().Message.template Data<Kind>();
            this->ProcessIncomingMessage(payload);
        }
    }
};

} // namespace ZQ::Tessaro::SharedSimulation
