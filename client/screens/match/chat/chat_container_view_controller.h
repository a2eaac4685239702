#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/ui/controls/button.h"

namespace Game::Screens {

class ChatContainerMediator;

/// The emote panel, with its mute switch.
class ChatContainerViewController final : public Component {
public:
    void Initialize(ChatContainerMediator& mediator);
    void UpdateViewByMuteType(bool isMuted);

    void OpenChatPanel() { ShowPanel(true); }
    void OnCloseEmotePanelClicked();
    /// Closes the panel, but leaves it to the player's bubble to bring the chat button back.
    void OnChatObjectSent() { ShowPanel(false); }

private:
    void ShowPanel(bool isShown);

    RECORD(ChatContainerViewController, Component);
    FIELD(Handle<Button>, _muteOpponentButton);
    FIELD(Handle<Button>, _unmuteOpponentButton);
    FIELD(Handle<Button>, _closeEmotePanelButton);
    FIELD(Handle<SceneObject>, _openEmotePanelButton);
    /// Covers the screen behind the panel.
    FIELD(Handle<Button>, _transparentCloseButton);
    FIELD(Handle<SceneObject>, _emotePanel);
    FIELD(Handle<SceneObject>, _opponentMutedIcon);
};

} // namespace Game::Screens
