#pragma once

#include <utility>

#include "shared/state/messages/message_payload.h"

namespace ZQ::Tessaro::SharedSimulation {

/// The only thing that passes between a simulation and its host: a kind, and the payload that this kind carries.
/// It cannot be made with another payload, and never changes. Copies share their model.
class GameplayMessage {
public:
    /// A message of the kind None.
    GameplayMessage();

    /// For a kind known only at run time. Throws std::invalid_argument unless the data is what that kind carries.
    GameplayMessage(GameplayMessageType type, MessageData data);

    // Defined out of line, so that no system pays to compile them for every alternative.
    GameplayMessage(const GameplayMessage&);
    GameplayMessage(GameplayMessage&&) noexcept;
    GameplayMessage& operator=(const GameplayMessage&);
    GameplayMessage& operator=(GameplayMessage&&) noexcept;
    ~GameplayMessage();

    template <GameplayMessageType Kind>
    static GameplayMessage Of(PayloadOf<Kind> payload) {
        GameplayMessage message;
        message._type = Kind;
        message._data.emplace<PayloadOf<Kind>>(std::move(payload));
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
        return std::get<PayloadOf<Kind>>(_data);
    }

    /// The payload whatever the kind, for passing it on under another.
    const MessageData& Data() const { return _data; }

private:
    void RequireType(GameplayMessageType type) const;

    GameplayMessageType _type = GameplayMessageType::None;
    MessageData _data;
};

} // namespace ZQ::Tessaro::SharedSimulation
