#pragma once

#include "client/app/data/singleton_data_asset.h"
#include "platform/core/record.h"
#include "platform/engine/render/sprite.h"

namespace Game::Containers {

/// An emoji, and the code by which it travels.
struct EmojiData {
    RECORD(EmojiData);
    FIELD(std::string, Key);
    FIELD(Sprite, Icon);
};

/// A ready-made message: the code by which it travels, and the key of its text.
struct ChatData {
    RECORD(ChatData);
    FIELD(std::string, Key);
    FIELD(std::string, Text);
};

/// What the players can send each other.
struct EmojiContainer : SingletonDataAsset<EmojiContainer> {
    RECORD(EmojiContainer);
    FIELD(std::vector<EmojiData>, Emojis);
    FIELD(std::vector<ChatData>, Chats);
};

} // namespace Game::Containers
