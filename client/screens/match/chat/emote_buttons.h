#pragma once

#include <string>

#include "client/app/buttons/button_base.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "shared/state/social/emote_type.h"

namespace Game::Screens {

/// A button of the emote panel. It takes its face from `EmojiContainer`, by its code.
class EmoteButton : public Common::ButtonBase {
protected:
    explicit EmoteButton(EmoteType type) : _type(type) {}
    const std::string& EmojiCode() const { return _emojiCode; }

private:
    void OnButtonClicked() final;

    RECORD(EmoteButton, Common::ButtonBase);
    FIELD(std::string, _emojiCode);

    EmoteType _type;
};

/// Sends an emoji.
class ChatEmojiButtonViewController final : public EmoteButton {
public:
    ChatEmojiButtonViewController() : EmoteButton(EmoteType::Emoji) {}

private:
    void OnLoaded() override;

    RECORD(ChatEmojiButtonViewController, EmoteButton);
    FIELD(Handle<Image>, _icon);
};

/// Sends a phrase.
class ChatTextButtonViewController final : public EmoteButton {
public:
    ChatTextButtonViewController() : EmoteButton(EmoteType::Text) {}

private:
    void OnLoaded() override;

    RECORD(ChatTextButtonViewController, EmoteButton);
    FIELD(Handle<Text>, _label);
};

} // namespace Game::Screens
