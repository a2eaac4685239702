/*
 * Gives each emote button its face when it loads, and on a click fires the button's code and type
 * as an event, leaving the sending and showing to whoever listens.
 */
#include "client/screens/match/chat/emote_buttons.h"

#include "client/app/data/emoji_container.h"
#include "client/app/names/event_names.h"
#include "client/screens/match/chat/chat_events.h"
#include "platform/core/lists.h"

namespace Game::Screens {

using namespace Containers;

void EmoteButton::OnButtonClicked() {
    if (IsRunning()) Fire(EventNames::ChatMessageEmojiClicked, ChatMessageEmoteClickedEvent{_emojiCode, _type});
}

void ChatEmojiButtonViewController::OnLoaded() {
    // The code must be a key of the emoji list, since there is no fallback face.
    _icon->SetSprite(
        FindFirst(EmojiContainer::Instance(GetEngine()).Emojis, &EmojiData::Key, EmojiCode()).value().Icon);
}

void ChatTextButtonViewController::OnLoaded() {
    _label->SetKey(FindFirst(EmojiContainer::Instance(GetEngine()).Chats, &ChatData::Key, EmojiCode()).value().Text);
}

} // namespace Game::Screens
