#include "shared/state/messages/gameplay_message.h"

#include <stdexcept>

#include <fmt/format.h>

namespace ZQ::Tessaro::SharedSimulation {
namespace {

template <int... Numbers>
bool IsPayloadOf(GameplayMessageType type, const MessageData& data, std::integer_sequence<int, Numbers...>) {
    return ((type == GameplayMessageType{Numbers} &&
             std::holds_alternative<PayloadOf<GameplayMessageType{Numbers}>>(data)) ||
            ...);
}

} // namespace

GameplayMessage::GameplayMessage(GameplayMessageType type, MessageData data) : _type(type), _data(std::move(data)) {
    if (!IsPayloadOf(_type, _data, std::make_integer_sequence<int, GameplayMessageTypeCount>())) {
        throw std::invalid_argument(fmt::format("The data is not what a message of the kind {} carries.", type));
    }
}

GameplayMessage::GameplayMessage() = default;
GameplayMessage::GameplayMessage(const GameplayMessage&) = default;
GameplayMessage::GameplayMessage(GameplayMessage&&) noexcept = default;
GameplayMessage& GameplayMessage::operator=(const GameplayMessage&) = default;
GameplayMessage& GameplayMessage::operator=(GameplayMessage&&) noexcept = default;
GameplayMessage::~GameplayMessage() = default;

void GameplayMessage::RequireType(GameplayMessageType type) const {
    if (_type != type) throw std::invalid_argument(fmt::format("The message is {}, not {}.", _type, type));
}

} // namespace ZQ::Tessaro::SharedSimulation
