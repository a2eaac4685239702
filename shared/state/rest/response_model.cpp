/*
 * Judges from a response's messages whether it succeeded, and writes a message as one line of
 * text.
 */
#include "shared/state/rest/response_model.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/json.h"

namespace ZQ::Tessaro::Shared {

std::string Message::ToString() const {
    return fmt::format("Code: {}, Text: {}, Type: {}", Code.value_or(""), Text.value_or(""), Type);
}

// An absent or empty list counts as success. The test relies on the numeric order of
// `MessageType`.
bool BaseResponseModel::Success() const {
    const auto isFailure = [](const Message& message) { return message.Type > MessageType::Warning; };
    return !Messages || std::ranges::none_of(*Messages, isFailure);
}

DEFINE_OUT_OF_LINE_CODEC(Message);

} // namespace ZQ::Tessaro::Shared
