/*
 * Joins the texts of the envelope's messages into one log entry, each on its own line.
 */
#include "client/net/rest/reply.h"

#include <vector>

#include "platform/core/lists.h"

namespace Game {

std::string RequestErrorLine(const BaseResponseModel* envelope) {
    const auto textOf = [](const Message& message) { return message.Text.value_or(""); };
    const auto texts =
        envelope && envelope->Messages ? Transformed(*envelope->Messages, textOf) : std::vector<std::string>();
    // Without an envelope or messages, only the prefix remains; a message without text adds an
    // empty line.
    return fmt::format("Request Error: {}", fmt::join(texts, "\n"));
}

} // namespace Game
