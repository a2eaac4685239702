#pragma once

#include <string_view>

#include "client/app/flags/flag_mediator.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"

namespace Game::Screens {

/// Shows a name on one line, or on two or three of about even length where one would shrink it too far.
void SetNameInLines(Text& text, std::string_view name);

/// One player's picture, name and flag.
class AvatarViewController final : public Component {
public:
    /// With an empty picture, the one in the scene stays.
    void Initialize(std::string_view avatarName, Country::CountryCode countryCode, const Sprite& profilePic);
    /// Bright in this player's turn, dim in the other's.
    void UpdateAvatarVisualByTurn(bool isPlayerTurn);

private:
    RECORD(AvatarViewController, Component);
    FIELD(Handle<Text>, _nameText);
    FIELD(Handle<Image>, _avatarImage);
    FIELD(Handle<Image>, _avatarFrame);
    FIELD(Handle<Image>, _flagImage);
    FIELD(Handle<Common::FlagMediator>, _flagMediator);
    FIELD(Color, _activeColor);
    FIELD(Color, _passiveColor);
};

} // namespace Game::Screens
