/*
 * Declares the view of one player's result. Values are pushed in through the setters and go
 * straight to the widgets, so the class keeps no copy to read back.
 */
#pragma once

#include <string_view>

#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"

namespace Game::Screens {

/// One player on the game-end screen.
class EndGameAvatarViewController final : public BaseMediator {
public:
    /// With an empty picture, the one in the scene stays.
    void SetPicture(const Sprite& sprite);
    void SetName(std::string_view name);
    // Takes the score as finished text and puts the localized word for points before it.
    void SetScore(std::string_view score);
    void SetBoosterImage(const Sprite& boosterSprite, const Sprite& raritySprite);
    // Nothing in this class switches the card on again, so a later SetBoosterImage does not bring
    // it back.
    void DisableBooster() { _boosterCardObject->SetActive(false); }

private:
    RECORD(EndGameAvatarViewController, BaseMediator);
    FIELD(Handle<Image>, _profileImage);
    FIELD(Handle<Text>, _nameText);
    FIELD(Handle<Text>, _scoreText);
    FIELD(Handle<SceneObject>, _boosterCardObject);
    FIELD(Handle<Image>, _boosterCardImage);
    FIELD(Handle<Image>, _boosterImage);
};

} // namespace Game::Screens
