#pragma once

#include <any>
#include <utility>

#include "shared/state/messages/message_payload.h"

namespace ZQ::Tessaro::SharedSimulation {

/// The only thing that passes between a simulation and its host: a kind, and the payload that this kind carries.
/// It cannot be made with another payload, and never changes. Copies share their model.
class GameplayMessage {
public:
    /// A message of the kind None.
    GameplayMessage() = default;

    /// For a kind known only at run time. Throws std::invalid_argument unless the data is that kind's PayloadOf.
    GameplayMessage(GameplayMessageType type, std::any data);

    template <GameplayMessageType Kind>
    static GameplayMessage Of(PayloadOf<Kind> payload) {
        GameplayMessage message;
        message._type = Kind;
        message._data = std::move(payload);
        return message;
    }

    template <GameplayMessageType Kind>
    static GameplayMessage Of() requires MayBeEmpty<Kind> {
        return Of<Kind>({});
    }

    GameplayMessageType Type() const { return _type; }

    /// The payload of a message of that kind. Throws std::invalid_argument for a message of another.
    template <GameplayMessageType Kind>
    const PayloadOf<Kind>& Data() const {
        RequireType(Kind);
        return std::any_cast<const PayloadOf<Kind>&>(_data);
    }

    /// The payload whatever the kind, for passing it on under another.
    const std::any& Data() const { return _data; }

private:
    void RequireType(GameplayMessageType type) const;

    GameplayMessageType _type = GameplayMessageType::None;
    // A number lies inside, so the timer's messages allocate nothing. A variant of all payloads compiles too slowly.
    std::any _data = NoPayload();
};

} // namespace ZQ::Tessaro::SharedSimulation
