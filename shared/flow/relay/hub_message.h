#pragma once

#include "platform/core/any_json.h"
#include "shared/state/hub/game_message_tag.h"
#include "shared/state/simulation_namespace.h"

namespace ZQ::Tessaro::SharedSimulation {

/// What counts of a message on the hub: its tag, and the `Message` of its envelope.
struct HubMessage {
    GameMessageTag Tag{};
    Platform::AnyJson Payload;

    /// Like any member, an absent payload reads as its default. Throws `JsonError` for one that is no T.
    template <class T>
    T Read() const {
        return Payload.As<T>().value_or(T{});
    }
};

} // namespace ZQ::Tessaro::SharedSimulation
