#pragma once

#include <string_view>

#include "client/app/game_namespace.h"
#include "platform/engine/ui/text.h"

namespace Game::Screens {

/// The player's own side of the versus popup.
class MatchMakingAvatarViewController final : public Component {
public:
    void SetName(std::string_view name) { _avatarText->SetText(name); }

private:
    RECORD(MatchMakingAvatarViewController, Component);
    FIELD(Handle<Text>, _avatarText);
};

} // namespace Game::Screens
