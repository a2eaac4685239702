#pragma once

#include <optional>
#include <string>

#include "platform/core/guid.h"
#include "platform/core/record.h"
#include "shared/state/social/emote_type.h"

namespace ZQ::Tessaro::Shared {

/// An emote, from a player or a bot.
struct ChatMessageModel {
    RECORD(ChatMessageModel);
    FIELD(Platform::Guid, ReceiverUserGuid);
    FIELD(Platform::Guid, RoomId);
    FIELD(Shared::EmoteType, EmoteType);
    /// One of the `EmoteConstants`.
    FIELD(std::optional<std::string>, Message);
    FIELD(int, SelectedCharacter);
};

} // namespace ZQ::Tessaro::Shared
