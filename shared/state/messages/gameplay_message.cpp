/*
 * Enforces at run time that a message's kind and payload belong together, both when it is made and
 * when its payload is read by kind.
 */
#include "shared/state/messages/gameplay_message.h"

#include <stdexcept>

#include <fmt/format.h>

namespace ZQ::Tessaro::SharedSimulation {
namespace {

template <int... Numbers>
bool IsPayloadOf(GameplayMessageType type, const std::any& data, std::integer_sequence<int, Numbers...>) {
    // Tries the numbers 0 to 60 until one fits. Types must be identical, as `std::any` does not
    // convert, and a kind outside the range fits none.
    return ((type == GameplayMessageType{Numbers} && data.type() == typeid(PayloadOf<GameplayMessageType{Numbers}>)) ||
            ...);
}

} // namespace

GameplayMessage::GameplayMessage(GameplayMessageType type, std::any data) : _type(type), _data(std::move(data)) {
    // Checks the members because `data` has already been moved from.
    if (!IsPayloadOf(_type, _data, std::make_integer_sequence<int, GameplayMessageTypeCount>())) {
        throw std::invalid_argument(fmt::format("The data is not what a message of the kind {} carries.", type));
    }
}

void GameplayMessage::RequireType(GameplayMessageType type) const {
    if (_type != type) throw std::invalid_argument(fmt::format("The message is {}, not {}.", _type, type));
}

} // namespace ZQ::Tessaro::SharedSimulation
