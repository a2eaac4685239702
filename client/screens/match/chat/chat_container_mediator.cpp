/*
 * Links the emote events of a match with the socket, the two bubbles and the panel. An emote that
 * the player picks arrives as an event, goes out through the socket and appears in the player's
 * own bubble; one from the rival arrives from the socket and appears in the other bubble. The mute
 * flag is kept here, while the panel displays it and passes presses back through
 * MuteStatusChanged. The rival's id is looked up once at creation, because the report of each sent
 * emote names it.
 */
#include "client/screens/match/chat/chat_container_mediator.h"

#include <algorithm>

#include "client/app/data/emoji_container.h"
#include "client/app/localization/i_localization_service.h"
#include "client/app/names/event_names.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "client/match/definition/i_game_definition_service.h"
#include "client/net/socket/i_socket_service.h"
#include "client/net/socket/socket_events.h"
#include "client/net/user/i_user_data_service.h"
#include "client/screens/match/screen/local_player.h"
#include "client/services/analytics/i_analytics_service.h"
#include "platform/core/lists.h"
#include "platform/core/truth_text.h"
#include "shared/state/social/chat_message_model.h"

namespace Game::Screens {

using namespace Analytics;
using namespace Containers;
using Gameplay::IGameDefinitionService;

void ChatContainerMediator::OnCreate() {
    const auto& players = GetService<IGameDefinitionService>().Players();
    const auto rival =
        std::ranges::find_if(players, [this](const auto& player) { return !IsLocalPlayer(*this, player); });
    // With no other player in the list the id stays empty, and sent emotes are then reported with
    // an empty receiver.
    if (rival != players.end()) _rivalPlayerId = rival->UserId.ToString();

    _chatContainerViewController->Initialize(*this);
    // The last match may have been left without its game-end screen.
    StoreMute(false);
}

void ChatContainerMediator::OnEnable() {
    // Shared by the last two subscriptions: when either of those panels opens, the emote panel
    // makes way and the chat button comes back.
    const auto close = [this] { _chatContainerViewController->OnCloseEmotePanelClicked(); };
    Subscribe(EventNames::ChatMessageEmojiClicked, &ChatContainerMediator::OnOwnEmote);
    Subscribe(EventNames::SocketChatMessageReceived, &ChatContainerMediator::OnRivalEmote);
    Subscribe(EventNames::OpenChatPanel, [this] { _chatContainerViewController->OpenChatPanel(); });
    Subscribe(EventNames::BriefPanelOpened, close);
    Subscribe(EventNames::PieceSelectionPanelOpened, close);
}

void ChatContainerMediator::MuteStatusChanged(bool isMuted) {
    _isMuted = isMuted;
    StoreMute(isMuted);
    GetService<IAnalyticsService>().SendSpecialEvent("EmojiMuteButtonClicked", TruthText(isMuted), {}, {},
                                                     ParentTable::GAMEEVENT);
}

void ChatContainerMediator::StoreMute(bool isMuted) {
    GetService<IPersistenceService>().SaveData(IsOpponentMutedKey, isMuted);
}

void ChatContainerMediator::AdoptMute(bool isMuted) {
    _isMuted = isMuted;
    _chatContainerViewController->UpdateViewByMuteType(isMuted);
}

void ChatContainerMediator::OnOwnEmote(const ChatMessageEmoteClickedEvent& emote) {
    // The condition guards the sending alone. While muted, or with a socket that is not ready, the
    // emote still shows in the player's own bubble, closes the panel and is reported.
    if (auto& socket = GetService<Network::ISocketService>(); !_isMuted && socket.IsReady()) {
        socket.SendGameMessage(GameMessageTag::SendChatMessage,
                               {.Message = ChatMessageModel{.EmoteType = emote.EmoteType, .Message = emote.EmojiCode}});
    }
    ShowEmote(*_playerReceivedChatMessageViewController, emote.EmoteType, emote.EmojiCode);
    _chatContainerViewController->OnChatObjectSent();
    ReportEmote("EmojiSend", emote.EmojiCode, _rivalPlayerId);
}

void ChatContainerMediator::OnRivalEmote(const Network::SocketChatMessageReceivedEvent& event) {
    // Leaving before the message is read means that a muted emote is neither shown nor reported.
    if (_isMuted) return;

    const ChatMessageModel emote = event.GetInnerMessage<ChatMessageModel>().value();
    const std::string code = emote.Message.value_or("");
    ShowEmote(*_enemyReceivedChatMessageViewController, emote.EmoteType, code);
    // The receiver is the local player here, whereas OnOwnEmote names the rival.
    ReportEmote("EmojiReceived", code, GetService<Network::IUserDataService>().UserId().value().ToString());
}

// The type picks the list to search, and the code is the key in it. Only type and code travel over
// the socket, so a phrase is translated here, by the localization of the client that shows it.
void ChatContainerMediator::ShowEmote(ReceivedChatMessageViewController& bubble, EmoteType type,
                                      const std::string& code) {
    const auto& emotes = EmojiContainer::Instance(GetEngine());
    if (type == EmoteType::Emoji) {
        if (const auto emoji = FindFirst(emotes.Emojis, &EmojiData::Key, code))
            bubble.OnEnemyEmojiReceived(emoji->Icon);
    } else if (type == EmoteType::Text) {
        if (const auto phrase = FindFirst(emotes.Chats, &ChatData::Key, code))
            bubble.OnEnemyTextReceived(GetService<Localization::ILocalizationService>().GetWord(phrase->Text));
    }
}

void ChatContainerMediator::ReportEmote(std::string_view eventName, std::string_view code,
                                        std::string_view receiverId) {
    const std::string roomId = GetService<IGameDefinitionService>().RoomId().ToString();
    GetService<IAnalyticsService>().SendSpecialEvent(eventName, code, receiverId, roomId, ParentTable::GAMEEVENT);
}

} // namespace Game::Screens
