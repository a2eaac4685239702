#pragma once

#include <string>
#include <vector>

#include "client/app/game_namespace.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"

namespace Game::Screens {

/// Where one player's emotes pop up: the rival's, or the player's own. A new one does not cancel the last.
class ReceivedChatMessageViewController final : public Component {
public:
    void OnEnemyEmojiReceived(const Sprite& sprite);
    void OnEnemyTextReceived(const std::string& text);

private:
    void PlayBubble(const Handle<Image>& bubble, const std::vector<Handle<Graphic>>& fadingParts);

    RECORD(ReceivedChatMessageViewController, Component);
    FIELD(Handle<Image>, _emojiImage);
    FIELD(Handle<Image>, _chatTextParent);
    FIELD(Handle<Text>, _chatText);
    /// Only on the player's own side: it comes back when the bubble has gone.
    FIELD(Handle<SceneObject>, _playerChatButton);
};

} // namespace Game::Screens
