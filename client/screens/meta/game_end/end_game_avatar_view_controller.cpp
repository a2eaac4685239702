/*
 * Puts one player's result into the widgets of the game-end screen.
 */
#include "client/screens/meta/game_end/end_game_avatar_view_controller.h"

#include "client/app/localization/i_localization_service.h"
#include "client/screens/match/avatars/avatar_view_controller.h"

namespace Game::Screens {

void EndGameAvatarViewController::SetPicture(const Sprite& sprite) {
    if (sprite) _profileImage->SetSprite(sprite);
}

void EndGameAvatarViewController::SetName(std::string_view name) {
    SetNameInLines(*_nameText, name);
}

void EndGameAvatarViewController::SetScore(std::string_view score) {
    const std::string points = GetService<Localization::ILocalizationService>().GetWord("POINTS");
    // Label and number share one text: the word at three quarters of the size, then the score back
    // at full size, with no space between them.
    _scoreText->SetText(fmt::format("<size=75%>{}<size=100%>{}", points, score));
}

void EndGameAvatarViewController::SetBoosterImage(const Sprite& boosterSprite, const Sprite& raritySprite) {
    // Unlike the profile picture, an empty sprite is passed on here as it is.
    _boosterImage->SetSprite(boosterSprite);
    _boosterCardImage->SetSprite(raritySprite);
}

} // namespace Game::Screens
