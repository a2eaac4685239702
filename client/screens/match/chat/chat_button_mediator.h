#pragma once

#include "client/app/buttons/button_base.h"

namespace Game::Screens {

/// Opens the emote panel, and hides until that closes or the player's own bubble has gone.
class ChatButtonMediator final : public Common::ButtonBase {
public:
    RECORD(ChatButtonMediator, Common::ButtonBase);
    FIELD(bool, IsEndGameChatButton);

private:
    void OnStart() override;
    void OnButtonClicked() override;
};

} // namespace Game::Screens
