/*
 * Shows and hides the emote panel and keeps its mute switch in step with the mute state.
 * Initialize connects the buttons and ties the two mute buttons to the mediator, so it has to run
 * before they respond.
 */
#include "client/screens/match/chat/chat_container_view_controller.h"

#include "client/screens/match/chat/chat_container_mediator.h"
#include "platform/engine/scene/scene_object.h"

namespace Game::Screens {

void ChatContainerViewController::Initialize(ChatContainerMediator& mediator) {
    const auto setMuted = [this, mediator = Handle<ChatContainerMediator>(mediator)](bool isMuted) {
        UpdateViewByMuteType(isMuted);
        // Only a press gets this far; a direct call of UpdateViewByMuteType changes the look and
        // tells the mediator nothing.
        mediator->MuteStatusChanged(isMuted);
    };
    _muteOpponentButton->Clicked.Connect(*this, [setMuted] { setMuted(true); });
    _unmuteOpponentButton->Clicked.Connect(*this, [setMuted] { setMuted(false); });
    _closeEmotePanelButton->Clicked.Connect(*this, &ChatContainerViewController::OnCloseEmotePanelClicked);
    _transparentCloseButton->Clicked.Connect(*this, &ChatContainerViewController::OnCloseEmotePanelClicked);
}

void ChatContainerViewController::UpdateViewByMuteType(bool isMuted) {
    // Just one of the two buttons is active at a time, so a press swaps them.
    _muteOpponentButton->Object().SetActive(!isMuted);
    _unmuteOpponentButton->Object().SetActive(isMuted);
    _opponentMutedIcon->SetActive(isMuted);
}

void ChatContainerViewController::OnCloseEmotePanelClicked() {
    ShowPanel(false);
    _openEmotePanelButton->SetActive(true);
}

void ChatContainerViewController::ShowPanel(bool isShown) {
    _emotePanel->SetActive(isShown);
    _transparentCloseButton->Object().SetActive(isShown);
}

} // namespace Game::Screens
