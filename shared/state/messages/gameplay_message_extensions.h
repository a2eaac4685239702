#pragma once

// These work on any context with the components IncomingGameplayMessage and OutgoingGameplayMessage.

#include <utility>

#include "shared/state/messages/gameplay_message.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Raises a message. It reaches the outgoing queue at the start of the next tick, after those raised before it.
template <class TContext>
auto CreateOutgoingMessageEntity(TContext& context, GameplayMessage message) {
    auto entity = context.CreateEntity();
    entity.AddOutgoingGameplayMessage(std::move(message));
    return entity;
}

/// Raises a message of a kind. A payload that the kind does not carry does not compile.
template <GameplayMessageType Kind, class TContext>
auto CreateOutgoingMessageEntity(TContext& context, PayloadOf<Kind> payload) {
    return CreateOutgoingMessageEntity(context, GameplayMessage::Of<Kind>(std::move(payload)));
}

template <GameplayMessageType Kind, class TContext>
auto CreateOutgoingMessageEntity(TContext& context) requires MayBeEmpty<Kind> {
    return CreateOutgoingMessageEntity(context, GameplayMessage::Of<Kind>());
}

/// Shows a message to the handlers of its kind.
template <class TContext>
auto CreateIncomingMessageEntity(TContext& context, GameplayMessage message) {
    auto entity = context.CreateEntity();
    entity.AddIncomingGameplayMessage(std::move(message));
    return entity;
}

} // namespace ZQ::Tessaro::SharedSimulation
