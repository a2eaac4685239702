#pragma once

#include <string>

#include "client/app/game_namespace.h"
#include "shared/state/social/emote_type.h"

namespace Game::Screens {

/// "ChatMessageEmojiClicked": the player has chosen an emote.
struct ChatMessageEmoteClickedEvent {
    std::string EmojiCode;
    ZQ::Tessaro::Shared::EmoteType EmoteType{};
};

} // namespace Game::Screens
