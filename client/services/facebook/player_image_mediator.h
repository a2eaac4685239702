#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"
#include "platform/engine/ui/image.h"

namespace Game::Facebook {

/// Shows the player's Facebook picture, or the default one.
class PlayerImageMediator final : public BaseMediator {
    void OnEnable() override;
    void OnDisable() override;

    void ShowPicture();
    void ShowDefaultPicture();

    RECORD(PlayerImageMediator, BaseMediator);
    FIELD(Handle<Image>, _image);
};

} // namespace Game::Facebook
