#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/any_json.h"
#include "platform/core/date_time.h"
#include "platform/core/guid.h"
#include "platform/core/record.h"
#include "shared/state/hub/game_message_tag.h"
#include "shared/state/rest/response_model.h"

namespace ZQ::Tessaro::Shared {

/// The envelope of every hub message.
struct SocketMessageDto {
    RECORD(SocketMessageDto);
    FIELD(Platform::Guid, SenderUserId);
    FIELD(std::optional<std::string>, ReceiverRoomId);
    FIELD(std::optional<std::vector<Platform::Guid>>, ReceiverUserIds);
    /// The payload: a typed record where the envelope was made, a tree once it has travelled.
    FIELD(Platform::AnyJson, Message);
    FIELD(Platform::DateTime, ServerDateTime);
    FIELD(bool, IsOrdered);
    /// The sender's running number.
    FIELD(int, Order);
    /// The client leaves this at 0: the tag that counts travels beside the envelope.
    FIELD(GameMessageTag, Tag);
};

/// The envelope's payload as a T; none without a payload. Throws `JsonError` when it does not fit.
template <class T>
std::optional<T> JsonObjectToObject(const SocketMessageDto& dto) {
    return dto.Message.As<T>();
}

template <class T>
std::optional<T> JsonObjectToObject(const std::optional<SocketMessageDto>& dto) {
    return dto ? JsonObjectToObject<T>(*dto) : std::nullopt;
}

} // namespace ZQ::Tessaro::Shared
