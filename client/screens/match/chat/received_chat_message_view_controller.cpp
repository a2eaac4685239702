/*
 * Plays an emote as a bubble that pops up, stays a while and shrinks away. An emoji and a phrase
 * differ only in what is filled in first and in which graphics fade; PlayBubble does the rest for
 * both.
 */
#include "client/screens/match/chat/received_chat_message_view_controller.h"

#include "platform/engine/tween/tweens.h"

namespace Game::Screens {
namespace {

constexpr float EmojiPopupDuration = 0.5f;
constexpr float EmojiFadeDuration = EmojiPopupDuration / 2;
constexpr float MessageHoldDuration = 1.5f;
// 0.5 + 1.5 + 0.5 = 2.5 seconds, the moment the shrinking ends. The fade-out then brings the alpha
// back to 0, from where the next bubble fades in.
constexpr float FadeOutStartTime = EmojiPopupDuration + MessageHoldDuration + EmojiPopupDuration;
constexpr EaseTuning OverShootRatio{.Overshoot = 3};

} // namespace

void ReceivedChatMessageViewController::OnEnemyEmojiReceived(const Sprite& sprite) {
    _emojiImage->SetSprite(sprite);
    PlayBubble(_emojiImage, {_emojiImage});
}

void ReceivedChatMessageViewController::OnEnemyTextReceived(const std::string& text) {
    _chatText->SetText(text);
    // Only the parent is scaled, but the parent and the text each get their own fade.
    PlayBubble(_chatTextParent, {_chatTextParent, _chatText});
}

void ReceivedChatMessageViewController::PlayBubble(const Handle<Image>& bubble,
                                                   const std::vector<Handle<Graphic>>& fadingParts) {
    const Sequence sequence = Sequence(*this)
                                  .OnStart([bubble] { bubble->Object().SetActive(true); })
                                  .Append(TweenScale(bubble, 1, EmojiPopupDuration).Ease(Ease::OutBack, OverShootRatio))
                                  .AppendInterval(MessageHoldDuration)
                                  .Append(TweenScale(bubble, 0, EmojiPopupDuration).Ease(Ease::InBack, OverShootRatio))
                                  .OnComplete([this, bubble] {
                                      bubble->Object().SetActive(false);
                                      bubble->Object().SetLocalScale(0);
                                      if (_playerChatButton) _playerChatButton->SetActive(true);
                                  });
    for (const Handle<Graphic>& part : fadingParts) {
        // Inserted at a time counted from the start of the sequence, not appended, so the fade-in
        // runs beside the growth: it is done after 0.25 seconds, the growth after 0.5.
        sequence.Insert(0, TweenAlpha(part, 1, EmojiFadeDuration));
        sequence.Insert(FadeOutStartTime, TweenAlpha(part, 0, EmojiFadeDuration));
    }
}

} // namespace Game::Screens
