#pragma once

#include <string>
#include <string_view>

#include "client/framework/view/base_mediator.h"
#include "client/screens/match/chat/chat_container_view_controller.h"
#include "client/screens/match/chat/chat_events.h"
#include "client/screens/match/chat/received_chat_message_view_controller.h"

namespace Game::Network {
struct SocketChatMessageReceivedEvent;
}

namespace Game::Screens {

/// The preference that carries a match's mute over to its game-end screen.
inline constexpr std::string_view IsOpponentMutedKey = "IsOpponentMuted";

/// Sends the player's emotes and shows both players'. A mute stops them in both directions.
class ChatContainerMediator : public BaseMediator {
public:
    virtual void MuteStatusChanged(bool isMuted);
    bool IsMuted() const { return _isMuted; }

protected:
    /// Writes the preference: false at creation, and then each change. The game-end screen writes neither.
    virtual void StoreMute(bool isMuted);
    /// Takes a mute over and shows it, without storing or reporting it.
    void AdoptMute(bool isMuted);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }

    void OnOwnEmote(const ChatMessageEmoteClickedEvent& emote);
    void OnRivalEmote(const Network::SocketChatMessageReceivedEvent& event);
    /// An unknown type or code shows nothing.
    void ShowEmote(ReceivedChatMessageViewController& bubble, EmoteType type, const std::string& code);
    void ReportEmote(std::string_view eventName, std::string_view code, std::string_view receiverId);

    RECORD(ChatContainerMediator, BaseMediator);
    FIELD(Handle<ChatContainerViewController>, _chatContainerViewController);
    FIELD(Handle<ReceivedChatMessageViewController>, _playerReceivedChatMessageViewController);
    FIELD(Handle<ReceivedChatMessageViewController>, _enemyReceivedChatMessageViewController);

    bool _isMuted = false;
    std::string _rivalPlayerId;
};

} // namespace Game::Screens
