#include "client/screens/match/avatars/avatar_view_controller.h"

namespace Game::Screens {

void AvatarViewController::Initialize(std::string_view avatarName, Country::CountryCode countryCode,
                                      const Sprite& profilePic) {
    _nameText->SetText(avatarName);
    _flagMediator->UpdateFlag(countryCode);
    if (profilePic) _avatarImage->SetSprite(profilePic);
}

void AvatarViewController::UpdateAvatarVisualByTurn(bool isPlayerTurn) {
    const Color color = isPlayerTurn ? _activeColor : _passiveColor;
    _avatarImage->SetColor(color);
    _avatarFrame->SetColor(color);
    _nameText->SetColor(color);
    _flagImage->SetColor(color);
}

} // namespace Game::Screens
